"""Checks the lawns of lawns.scr.

DRAWDOTSHAPELAWN: the first patch at 95,-3 on layer 草坪 in its own colour and in no group; the two dragged
copies at 150,0 and 150,5, green, with the first one's scale and rotation, both in one group.
DRAWGRASSLAWN: every green point of the selected lawn inside the circle of radius 8 about 100,0, off the square
102,2-105,5 and off the dotted-lawn patch's extents 93,-5-97,-1; every point of the traced lawn inside the
square 120,0-130,10, whose traced outline stays; every point of the drawn lawn inside 140,0-150,10; each stipple in one group of its own; the line gets none."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()
grouped = {}
for name, group in doc.groups:
    for e in group:
        grouped[e.dxf.handle] = name

patches = [e for e in msp.query("INSERT") if e.dxf.name == "点状草坪"]
expect(len(patches) == 3, f"the patch and two copies, got {len(patches)}")
first, copies = patches[0], patches[1:]
expect(first.dxf.insert.isclose((95, -3, 0)) and first.dxf.layer == "草坪", "the first patch at 95,-3 on 草坪")
expect(first.dxf.color == 256 and first.dxf.handle not in grouped, "the first patch keeps its colour, no group")
expect([(c.dxf.insert.x, c.dxf.insert.y) for c in copies] == [(150, 0), (150, 5)], "copies at 150,0 and 150,5")
for c in copies:
    expect(c.dxf.layer == "草坪" and c.dxf.color == 3, "copies green on 草坪")
    expect(c.dxf.xscale == 1 and c.dxf.yscale == 1 and c.dxf.rotation == 0, "copies scaled and turned as the first")
expect(grouped.get(copies[0].dxf.handle) is not None and
       grouped.get(copies[0].dxf.handle) == grouped.get(copies[1].dxf.handle), "the copies in one group")

points = list(msp.query("POINT"))
for p in points:
    expect(p.dxf.layer == "草坪" and p.dxf.color == 3 and p.dxf.location.z == 0, "green points on 草坪")
selected = [p for p in points if p.dxf.location.x < 110]
traced = [p for p in points if 110 <= p.dxf.location.x < 135]
drawn = [p for p in points if p.dxf.location.x >= 135]
expect(len(selected) > 100, f"a stipple in the circle, got {len(selected)}")
expect(len(traced) > 100, f"a stipple in the traced square, got {len(traced)}")
for p in selected:
    x, y = p.dxf.location.x, p.dxf.location.y
    expect(math.hypot(x - 100, y) < 8, f"point {x},{y} inside the circle")
    expect(not (102 < x < 105 and 2 < y < 5), f"point {x},{y} off the square")
    expect(not (93 < x < 97 and -5 < y < -1), f"point {x},{y} off the dotted-lawn patch")
for p in traced:
    x, y = p.dxf.location.x, p.dxf.location.y
    expect(120 < x < 130 and 0 < y < 10, f"point {x},{y} inside the traced square")
expect(len(drawn) > 50, f"a stipple in the drawn outline, got {len(drawn)}")
for p in drawn:
    x, y = p.dxf.location.x, p.dxf.location.y
    expect(140 < x < 150 and 0 < y < 10, f"point {x},{y} inside the drawn outline")
for stipple in (selected, traced, drawn):
    names = {grouped.get(p.dxf.handle) for p in stipple}
    expect(len(names) == 1 and None not in names, "each stipple in one group")
expect(len({grouped[s[0].dxf.handle] for s in (selected, traced, drawn)}) == 3, "a group per run")
expect(not [p for p in points if p.dxf.location.x > 195], "no point for the filtered line")
outlines = [e for e in msp.query("LWPOLYLINE") if e.closed and
            sorted((round(x), round(y)) for x, y in e.get_points("xy")) == [(120, 0), (120, 10), (130, 0), (130, 10)]]
expect(len(outlines) == 1, "the traced outline stays")
print("lawns ok")
