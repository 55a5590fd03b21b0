"""Checks what terrain.scr left: the contours' elevation records, layer and colour, the labels, and the trees'
heights.

By hand: the lines on 地形 keep their Z as elevations (100, 110, 120); the line at y 30 is 130; along the intercept
line 100, 99, the third passed over, 98. Trees between contours take the interpolation along the perpendicular:
(20,3) 100 + 10 × 3/10 = 103, (30,12) 112, (40,32) between 130 and 100: 130 − 30 × 2/10 = 124. On the faces,
z = 0.1 x + 0.2 (y − 100): (50,150) 15 on the edge the faces share, (80,180) 24; (300,300) lies outside: 0.
"""
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


run = Path(sys.argv[1])
doc = ezdxf.readfile(run / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
msp = doc.modelspace()
expect(doc.layers.get("等高线").dxf.color == 28, "the contour layer's colour")
registry = (run / "registry").read_text()
expect('value "ContourColor" sz "28"' in registry and 'value "ContourLayer" sz "等高线"' in registry,
       "contour settings written back")

elevations = {}
for line in msp.query("LINE"):
    tags = line.get_xdata("园林等高线") if line.has_xdata("园林等高线") else None
    if tags is None:
        expect(line.dxf.layer == "草图", f"line at y {line.dxf.start.y} gathered")
        continue
    expect([t.value for t in tags] == ["{", "标高", tags[2].value, "}"], f"record {tags}")
    expect(line.dxf.layer == "等高线" and line.dxf.color == 256, f"line at y {line.dxf.start.y} on the contour layer")
    elevations[line.dxf.start.y] = tags[2].value
expect(elevations == {0: "100", 10: "110", 20: "120", 30: "130", 40: "100", 45: "99", 55: "98"},
       f"elevations {elevations}")

labels = sorted((t.dxf.text, t.dxf.insert.x, t.dxf.insert.y, t.dxf.height) for t in msp.query("TEXT"))
expect(labels == [("110", 60, 10, 4), ("坡顶", 70, 45, 4)], f"labels {labels}")
expect(all(t.dxf.layer == "等高线标注" and t.dxf.style == "等高线标注" for t in msp.query("TEXT")), "label layer and style")

heights = {(r.dxf.insert.x, r.dxf.insert.y): r.dxf.insert.z for r in msp.query("INSERT")}
expected = {(20, 3): 103, (30, 12): 112, (40, 32): 124, (50, 150): 15, (80, 180): 24, (300, 300): 0}
expect(all(abs(heights[p] - z) < 1e-9 for p, z in expected.items()), f"tree heights {heights}")
print("ok")
