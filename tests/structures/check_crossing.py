# Path crossings trimmed with TRIM, checked piece by piece (rounded end points of every line):
# - the first junction: each edge loses its piece between the other path's edges, 9 to 11;
# - the second, with a fifth edge in the window, and the third, undone with U, keep their whole edges;
# - the path along y = 49 and 51 loses, inside the circle of radius 3 about (20,50), the pieces between
#   x = 20 -+ sqrt(8); the side edge from (21,60) that ended at (21,52) inside it keeps the piece from the
#   circle, (21, 50 + sqrt(8)), to (21,60);
#   the second opening, about (60,50), was taken back: nothing is cut there.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()


def key(e):
    a, b = (round(e.dxf.start.x, 6), round(e.dxf.start.y, 6)), (round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))
    return tuple(sorted((a, b)))


lines = sorted(key(e) for e in msp if e.dxftype() == "LINE")


def whole(ox):
    return [((ox, 9), (ox + 20, 9)), ((ox, 11), (ox + 20, 11)),
            ((ox + 9, 0), (ox + 9, 20)), ((ox + 11, 0), (ox + 11, 20))]


first = [((0, 9), (9, 9)), ((11, 9), (20, 9)), ((0, 11), (9, 11)), ((11, 11), (20, 11)),
         ((9, 0), (9, 9)), ((9, 11), (9, 20)), ((11, 0), (11, 9)), ((11, 11), (11, 20))]
r = round(20 - math.sqrt(8), 6), round(20 + math.sqrt(8), 6)
opening = [((0, 49), (r[0], 49)), ((r[1], 49), (80, 49)), ((0, 51), (r[0], 51)), ((r[1], 51), (80, 51)),
           ((21, round(50 + math.sqrt(8), 6)), (21, 60))]
expected = sorted(first + whole(100) + [((100, 10.5), (120, 10.5))] + whole(200) + opening)
assert lines == expected, (set(lines) ^ set(expected))
circles = sorted((round(e.dxf.center.x, 6), e.dxf.radius) for e in msp if e.dxftype() == "CIRCLE")
assert circles == [(20, 3), (60, 3)], circles
assert len(msp) == len(lines) + 2, [e.dxftype() for e in msp]
print("ok", len(lines), "lines")
