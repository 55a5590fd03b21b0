"""Checks the smart fills of fills.scr against outlines worked out by hand.

The colour fills: a solid hatch of colour 5 with two loops, the ray outline around 10,5, every vertex on a side
of the rectangle 0,0-20,10, enclosing nearly its area, and the circle of radius 2 about 15,5 as its island; and,
the colour chooser cancelled and the area drawn, a solid hatch of colour 1 on the sides of 60,0-70,10.
The lawn fill: every point lies, seen from the pick 40,5, at least the step-back 1 nearer than the rectangle
30,0-50,10 in its direction (the gap in the left side is bridged by the outline); the undone fill of the
third rectangle left no point; no outline is left behind."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()


def loop_area(vertices):
    """Area of a closed loop of (x, y, bulge) vertices: the polygon and the circular segments of its arcs."""
    area = 0.0
    for (x0, y0, b), (x1, y1, _) in zip(vertices, vertices[1:] + vertices[:1]):
        area += (x0 * y1 - x1 * y0) / 2
        if b:
            theta = 4 * math.atan(b)
            r = math.hypot(x1 - x0, y1 - y0) / (2 * math.sin(abs(theta) / 2))
            area += math.copysign(r * r / 2 * (abs(theta) - math.sin(abs(theta))), b)
    return abs(area)


hatches = list(msp.query("HATCH"))
expect(len(hatches) == 2, f"two hatches, got {len(hatches)}")
for hatch in hatches:
    expect(hatch.dxf.pattern_name == "SOLID" and hatch.dxf.solid_fill == 1, "solid hatches")
hatch = next(h for h in hatches if h.dxf.color == 5)
third = next(h for h in hatches if h.dxf.color == 1)
expect(len(hatch.paths) == 2, f"outline and island, got {len(hatch.paths)} loops")
expect(len(third.paths) == 1, "the drawn area's fill has one loop")
corners = [(v[0], v[1], v[2]) for v in third.paths[0].vertices]
expect(all(min(abs(x - 60), abs(x - 70), abs(y), abs(y - 10)) < 1e-6 for x, y, _ in corners), "on the third's sides")
outer_area, island_area = None, None
for path in hatch.paths:
    expect(path.type == ezdxf.entities.boundary_paths.BoundaryPathType.POLYLINE, "polyline loops")
    vertices = [(v[0], v[1], v[2]) for v in path.vertices]
    on_side = all(min(abs(x), abs(x - 20), abs(y), abs(y - 10)) < 1e-6 and -1e-6 <= x <= 20 + 1e-6
                  and -1e-6 <= y <= 10 + 1e-6 and b == 0 for x, y, b in vertices)
    if on_side:
        outer_area = loop_area(vertices)
    else:
        expect(all(abs(math.hypot(x - 15, y - 5) - 2) < 1e-6 for x, y, _ in vertices), "the island is the circle")
        island_area = loop_area(vertices)
expect(outer_area is not None, "the ray outline lies on the rectangle's sides")
# 1441 rays a quarter degree apart cut the corners only by slivers.
expect(abs(outer_area - 200) < 0.2, f"the outline encloses the rectangle, area {outer_area}")
expect(island_area is not None and abs(island_area - math.pi * 4) < 0.05, f"the circle is the island: {island_area}")
expect(abs(loop_area(corners) - 100) < 0.1, f"the third rectangle filled, area {loop_area(corners)}")


def reach(angle):
    """How far a ray from 40,5 at the angle runs to the rectangle 30,0-50,10."""
    c, s = math.cos(angle), math.sin(angle)
    limits = []
    if c > 1e-12:
        limits.append(10 / c)
    if c < -1e-12:
        limits.append(-10 / c)
    if s > 1e-12:
        limits.append(5 / s)
    if s < -1e-12:
        limits.append(-5 / s)
    return min(limits)


points = [e for e in msp.query("POINT")]
lawn = [p for p in points if 29 < p.dxf.location.x < 51]
expect(len(lawn) > 20, f"a stipple in the second rectangle, got {len(lawn)}")
for p in lawn:
    x, y = p.dxf.location.x - 40, p.dxf.location.y - 5
    d = math.hypot(x, y)
    # Between two rays a degree apart the outline's chord lies within a hundredth of the stepped-back reach.
    expect(d <= reach(math.atan2(y, x)) - 1 + 0.02, f"point {x + 40},{y + 5} stepped back from the lines")
    expect(p.dxf.layer == "草坪" and p.dxf.color == 3, "green points on 草坪")
expect(all(29 < p.dxf.location.x < 51 for p in points), "the undone fill of the third rectangle left no point")

handles = {p.dxf.handle for p in lawn}
groups = [g for _, g in doc.groups if handles & {e.dxf.handle for e in g}]
expect(len(groups) == 1 and {e.dxf.handle for e in groups[0]} == handles, "one group holds the stipple")
expect(not list(msp.query("LWPOLYLINE")), "no outline left behind")
print("fills ok")
