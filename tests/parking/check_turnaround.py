# Turnarounds: open polylines of constant width 0.3 on the layer "回车场" (colour 2), one per accepted pick,
# from one road edge around the end to the other.
import sys

import ezdxf
from ezdxf.math import bulge_center, bulge_radius

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
assert doc.layers.get("回车场").dxf.color == 2
outlines = [e for e in doc.modelspace().query("LWPOLYLINE") if e.dxf.layer == "回车场"]
assert len(outlines) == 4, len(outlines)
for e in outlines:
    assert not e.closed and abs(e.dxf.const_width - 0.3) < 1e-9


def verts(e):
    return [(round(p[0], 3), round(p[1], 3)) for p in e.get_points()]


by_start = {verts(e)[0]: e for e in outlines}
# Shape 1 at (0, 0), the road running down from it: w 3.5, fillet centres 12 off the axis, bulb radius 9.
line_start = by_start[(3.5, 0.0)]
assert verts(line_start) == [(3.5, 0), (3.5, 10), (7.2, 13.6), (-7.2, 13.6), (-3.5, 10), (-3.5, 0)], verts(line_start)
bulges = [p[4] for p in line_start.get_points()]
assert abs(bulge_radius((7.2, 13.6), (-7.2, 13.6), bulges[2]) - 9) < 1e-3
centre = bulge_center((7.2, 13.6), (-7.2, 13.6), bulges[2])
assert abs(centre[0]) < 1e-3 and abs(centre[1] - 19) < 1e-3, centre
# The road centre line: w = (3.5 + 4.5) / 2 = 4, the edges 4 either side of (100, 0).
road = by_start[(104.0, 0.0)]
assert verts(road)[-1] == (96, 0) and verts(road)[1] == (104, 10), verts(road)
# The line's other end with the width 8 the prompt offered: the end points down, n to the left.
line_end = by_start[(-4.0, -50.0)]
assert verts(line_end)[1] == (-4, -60) and verts(line_end)[-1] == (4, -50), verts(line_end)
# Shape 3 at the arc's end (200, 0), the arc running on towards +x: the turnaround opens towards -x.
arc_end = by_start[(200.0, 5.0)]
assert verts(arc_end) == [(200, 5), (190, 5), (172.5, 8.5), (172.5, -8.5), (190, -5), (200, -5)], verts(arc_end)

log = open(run + "/stdout.txt", encoding="utf-8").read()
assert log.count("车道宽度大于L.") == 2
assert "指定车道宽度<8.000>:" in log and "指定车道宽度<64.000>:" in log
