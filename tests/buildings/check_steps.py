# Steps: the 9-long flight shortened to 8 with five tread lines 2 apart, side lines 1.5 either side of width
# 0.5, and an arrow 7 x 2 long around the middle; the flight up the Y axis has five treads 1.5 apart across a
# width of 4; each flight is one "*CoorNet" group on the layer "建筑台阶".
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
assert all(e.dxf.layer == "建筑台阶" and e.dxf.color == 7 for e in msp)
groups = [[e for e in g] for name, g in doc.groups]
assert len(groups) == 3, len(groups)


def pts(e):
    if e.dxftype() == "LINE":
        return [(round(e.dxf.start.x, 6), round(e.dxf.start.y, 6)), (round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))]
    return [(round(p[0], 6), round(p[1], 6)) for p in e.get_points()]


def flight_at(x):
    return next(g for g in groups if all(min(p[0] for p in pts(e)) >= x - 20 and max(p[0] for p in pts(e)) <= x + 20
                                         for e in g))


first = flight_at(0)
treads = sorted(pts(e) for e in first if e.dxftype() == "LINE")
assert treads == [[(2.0 * i, 1.5), (2.0 * i, -1.5)] for i in range(5)], treads
assert all(e.dxf.lineweight == 25 for e in first if e.dxftype() == "LINE")
sides = sorted(pts(e) for e in first if e.dxftype() == "LWPOLYLINE" and len(pts(e)) == 2)
assert sides == [[(0, -1.5), (8, -1.5)], [(0, 1.5), (8, 1.5)]], sides
assert all(abs(e.dxf.const_width - 0.5) < 1e-9 for e in first if e.dxftype() == "LWPOLYLINE" and len(pts(e)) == 2)
arrow = [pts(e) for e in first if e.dxftype() == "LWPOLYLINE" and len(pts(e)) == 5]
assert arrow == [[(-3, 0), (11, 0), (7, 1), (7, -1), (11, 0)]], arrow
second = flight_at(100)
assert len([e for e in second if e.dxftype() == "LINE"]) == 4  # 6 long: three treads of 2, four lines
third = flight_at(300)
treads = sorted(pts(e) for e in third if e.dxftype() == "LINE")
assert treads == [[(298.0, 1.5 * i), (302.0, 1.5 * i)] for i in range(5)], treads
print("ok")
