# Pergolas: two closed beam strips (lightweight polylines, thickness = height) parallel to the path between
# 0.75 and 0.85 times the edge width of their side, and bars: closed 3D polylines at the pergola height
# centred on the path, reaching the left edge width to the left and the right one to the right, as wide as
# (left + right) / 20 along the path. All colour 7 on "建筑花架", one "*CoorNet" group per pergola; the
# path itself is gone.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
for e in msp:
    assert e.dxf.layer == "建筑花架" and e.dxf.color == 7, e
groups = [list(g) for name, g in doc.groups]
assert len(groups) == 3, len(groups)


def r(v):
    return round(v, 6) + 0.0


def at(y):
    return next(g for g in groups if all(abs(p[1] - y) < 10 for p in pts(g[0])))


def pts(e):
    if e.dxftype() == "LWPOLYLINE":
        return [(r(p[0]), r(p[1])) for p in e.get_points()]
    return [(r(p[0]), r(p[1]), r(p[2])) for p in e.points()]


def check(group, y, left, right, bars, height):
    beams = sorted(pts(e) for e in group if e.dxftype() == "LWPOLYLINE")
    x1 = 0
    x2 = {0: 25, 100: 20, 200: 30}[y]
    expected = sorted([
        [(x1, r(y + 0.75 * left)), (x2, r(y + 0.75 * left)), (x2, r(y + 0.85 * left)), (x1, r(y + 0.85 * left))],
        [(x1, r(y - 0.75 * right)), (x2, r(y - 0.75 * right)), (x2, r(y - 0.85 * right)), (x1, r(y - 0.85 * right))],
    ])
    assert beams == expected, beams
    for e in group:
        if e.dxftype() == "LWPOLYLINE":
            assert e.closed and abs(e.dxf.thickness - height) < 1e-9
    half = (left + right) / 40
    found = sorted(pts(e) for e in group if e.dxftype() == "POLYLINE")
    want = sorted([[(r(x + half), r(y + left), height), (r(x + half), r(y - right), height),
                    (r(x - half), r(y - right), height), (r(x - half), r(y + left), height)] for x in bars])
    assert found == want, found
    assert all(e.is_3d_polyline and e.is_closed for e in group if e.dxftype() == "POLYLINE")


check(at(0), 0, 3, 1, [10, 20], 3)
check(at(100), 100, 1.5, 1.5, [10, 20], 3)
check(at(200), 200, 1.5, 1.5, [10, 15, 20], 3)
print("ok")
