"""CONVERGEENTITY: the path edge is one open polyline with the bend's bulge; the bed's
three lines are one closed polyline; the stray line and the circle stay."""
import math
import sys

from edit_check import read_drawing

run = sys.argv[1]
doc = read_drawing(run)
msp = doc.modelspace()

polylines = msp.query("LWPOLYLINE")
by_start = {tuple(round(c, 6) for c in p.get_points("xy")[0]): p for p in polylines}
assert len(polylines) == 2, [p.get_points("xyb") for p in polylines]

edge = by_start[(0.0, 0.0)]
quarter = math.tan(math.pi / 8)
expected = [(0, 0, 0), (20, 0, quarter), (25, 5, 0), (25, 20, 0)]
got = edge.get_points("xyb")
assert len(got) == len(expected), got
for (x, y, b), (ex, ey, eb) in zip(got, expected):
    assert abs(x - ex) < 1e-6 and abs(y - ey) < 1e-6 and abs(b - eb) < 1e-6, got
assert not edge.closed

bed = [p for p in polylines if p is not edge][0]
assert bed.closed
corners = sorted((round(x, 6), round(y, 6)) for x, y in bed.get_points("xy"))
assert corners == [(100.0, 0.0), (105.0, 8.0), (110.0, 0.0)], corners

lines = msp.query("LINE")
assert [(tuple(l.dxf.start)[:2], tuple(l.dxf.end)[:2]) for l in lines] == [((50, 0), (60, 0))], list(lines)
assert len(msp.query("ARC")) == 0
assert len(msp.query("CIRCLE")) == 1
print("converge_entity ok")
