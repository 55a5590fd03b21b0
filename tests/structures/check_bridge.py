# Bridges on layer "桥梁", each one group, the centre lines gone:
# - the footbridge along (0,0)-(10,0), 2 wide, railings 0.1: red railing lines at y = +-0.9, deck edges at
#   y = +-1 with the constant width 0.08; step lines across the railings at x = 0.5, 1, 1.5 and 9.5, 9, 8.5;
# - the vehicle bridge along (0,20)-(20,20), 6 wide: railings at y = 17.1 and 22.9, deck edges at 17 and 23.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
assert all(e.dxf.layer == "桥梁" for e in msp)


def near(a, b, tol=1e-6):
    return abs(a - b) < tol


def level(e):
    points = e.get_points()
    assert near(points[0][1], points[-1][1]), points
    return round(points[0][1], 6)


polylines = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
railings = sorted(level(e) for e in polylines if e.dxf.color == 1)
assert railings == [-0.9, 0.9, 17.1, 22.9], railings
edges = sorted(level(e) for e in polylines if e.dxf.color != 1)
assert edges == [-1, 1, 17, 23], edges
for e in polylines:
    if e.dxf.color != 1:
        assert near(e.dxf.const_width, 0.08) or all(near(p[2], 0.08) and near(p[3], 0.08) for p in e.get_points())
steps = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))
               for e in msp if e.dxftype() == "LINE")
assert steps == [(x, 0.9, x, -0.9) for x in (0.5, 1, 1.5, 8.5, 9, 9.5)], steps
assert all(e.dxf.color == 7 and e.dxf.lineweight == 25 for e in msp if e.dxftype() == "LINE")
groups = sorted(len(list(g)) for _, g in doc.groups)
assert groups == [4, 10], groups
assert len(msp) == 14
print("ok")
