"""Checks the flower bed of flowers.scr: every flower inside the circle and clear of the island, no two outlines
crossing, radii within 0.05 ... 0.6, colours white and red, all in one group; the filtered line gets none."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()

flowers = [e for e in msp.query("CIRCLE") if e.dxf.layer == "花"]
expect(len(flowers) > 20, f"a bed of flowers, got {len(flowers)}")
for f in flowers:
    x, y, r = f.dxf.center.x, f.dxf.center.y, f.dxf.radius
    expect(0.05 <= r <= 0.6, f"radius {r}")
    expect(math.hypot(x - 100, y) + r < 10, f"flower at {x},{y} inside the bed")
    inside_island = 102 < x < 106 and 2 < y < 6
    clear = x + r < 102 or x - r > 106 or y + r < 2 or y - r > 6
    expect(clear and not inside_island, f"flower at {x},{y} clear of the island")
    expect(f.dxf.color in (7, 1), f"colour {f.dxf.color}")
for i, a in enumerate(flowers):
    for b in flowers[i + 1:]:
        d = math.hypot(a.dxf.center.x - b.dxf.center.x, a.dxf.center.y - b.dxf.center.y)
        expect(not (abs(a.dxf.radius - b.dxf.radius) <= d <= a.dxf.radius + b.dxf.radius), "outlines apart")

expect({f.dxf.color for f in flowers} == {7, 1}, "flowers in both listed colours")

handles = {f.dxf.handle for f in flowers}
groups = [g for _, g in doc.groups if handles & {e.dxf.handle for e in g}]
expect(len(groups) == 1 and {e.dxf.handle for e in groups[0]} == handles, "one group holds every flower")
print("flowers ok")
