# MODIFYRADIUS 8 then LINEWEIGHTADJUST 0.7: the line (0,0,10)-(10,0,10) is a
# polyline (0,0)-(10,0) at elevation 0 on its layer with its colour; the arc
# about (20,0) from 0 to 90 degrees a polyline (28,0)-(20,8) with bulge
# tan(22.5 deg); the circle about (0,20) the open polyline (8,20) (-8,20) (8,20)
# with bulges 1, 1, 0 on its layer with its colour; every width 0.7; the hedge
# line's record goes with it. The texts
# are 4 high (the radius prompt on a polyline and a text changed nothing). The
# planting edge is a fit-curve 2D polyline.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
# The line on the locked layer "保留" cannot be replaced, so it stays as it is and gets no polyline.
(kept,) = msp.query("LINE")
assert kept.dxf.layer == "保留", kept.dxf.layer
assert not msp.query("ARC CIRCLE"), [e.dxftype() for e in msp]
polylines = msp.query("LWPOLYLINE")


def find(points):
    for e in polylines:
        got = list(e.get_points("xyb"))
        if len(got) == len(points) and all(abs(a - b) < 1e-6 for p, q in zip(got, points) for a, b in zip(p, q)):
            return e
    raise AssertionError((points, [list(e.get_points("xyb")) for e in polylines]))


line = find([(0, 0, 0), (10, 0, 0)])
assert line.dxf.layer == "绿篱" and line.dxf.color == 3 and abs(line.dxf.elevation) < 1e-9
assert [tuple(t) for t in line.get_xdata("绿篱")] == [(1000, "小叶黄杨"), (1040, 0.6)], "hedge record lost"
arc = find([(28, 0, math.tan(math.radians(22.5))), (20, 8, 0)])
circle = find([(8, 20, 1), (-8, 20, 1), (8, 20, 0)])
assert circle.dxf.layer == "花坛" and circle.dxf.color == 2 and not circle.closed
for e in (line, arc, circle):
    # A constant width is stored once for the whole polyline.
    widths = [(s or e.dxf.const_width, t or e.dxf.const_width) for s, t in e.get_points("se")]
    assert all(abs(s - 0.7) < 1e-9 and abs(t - 0.7) < 1e-9 for s, t in widths), widths
assert len(polylines) == 3, len(polylines)
(text,) = msp.query("TEXT")
(mtext,) = msp.query("MTEXT")
assert abs(text.dxf.height - 4) < 1e-9 and abs(mtext.dxf.char_height - 4) < 1e-9, (text.dxf.height, mtext.dxf.char_height)
fitted = [e for e in msp.query("POLYLINE") if e.is_2d_polyline]
assert len(fitted) == 1 and fitted[0].dxf.flags & 2, [(e.dxf.flags) for e in msp.query("POLYLINE")]
print("ok")
