"""Checks the outlines that outline.scr drew: each lightweight polyline's vertices, bulges and closed
flag, read back from the saved drawing, which must pass ezdxf's audit."""
import math
import sys

import ezdxf

X = [0, 10, 35, 60, 85, 110, 135, 160, 164, 168, 172]
EXPECTED = {
    # The plain loop: lengths 3*25, 25*3, 2.5*4 and *2 (one undone), a reference point, an arc, a point
    # given after a reference line, and Close coming back to the start.
    (0, 0): ([(x, 0, 0) for x in X] + [(176, 20, 1.2), (176, 60, 0), (50, 60, 0), (0, 0, 0)], True),
    # The building outline: *2 and 2*5 (one undone), an arc, a reference point, a point after a
    # reference line, and Close on the perpendicular through the start.
    (300, 100): ([(300, 100, 0), (340, 100, 0), (350, 100, 0), (360, 100, 0), (365, 100, 1.5),
                  (365, 120, 0), (305, 120, 0), (300, 130, 0)], True),
    (500, 0): ([(500, 0, 0), (540, 0, 0), (540, 30, 0), (500, 30, 0)], True),
    (0, 200): ([(0, 200, 0), (10, 200, 0)], False),
    # Lengths "0x10", "inf" and "1e999" take their leading decimal number, none, so 0.
    (0, 300): ([(0, 300, 0), (10, 300, 0), (10, 300, 0), (10, 300, 0), (10, 300, 0)], False),
}


def main(path):
    doc = ezdxf.readfile(path)
    ok = not doc.audit().has_errors
    found = {}
    for e in doc.modelspace().query("LWPOLYLINE"):
        points = [tuple(p) for p in e.get_points("xyb")]
        found[(round(points[0][0], 6), round(points[0][1], 6))] = (points, bool(e.closed))
    if sorted(found) != sorted(EXPECTED):
        print("outlines start at", sorted(found))
        return 1
    for start, (points, closed) in EXPECTED.items():
        got, got_closed = found[start]
        same = len(got) == len(points) and all(
            math.isclose(a, b, abs_tol=1e-6) for p, q in zip(got, points) for a, b in zip(p, q))
        if not same or got_closed != closed:
            print("outline at", start, "is", got, got_closed)
            ok = False
    return 0 if ok else 1


sys.exit(main(sys.argv[1]))
