# Colonnades: the row and column lines of the grid (spacings from the lower left corner of the outline's
# box, strictly inside it) run between their outermost crossings with the outline: CENTERX2 lines of colour 7,
# lineweight 25, as thick as the columns are high; a column stands at every crossing of a row and a column
# line: a ring of two half circles of radius 0.75 or a 3.5 segment across the X axis, width 2.0, colour 1.
# Each colonnade is one "*CoorNet" group on "建筑廊柱"; the outlines themselves are gone.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"


def r(v):
    return round(v, 6) + 0.0


def line_key(e):
    return tuple(sorted([(r(e.dxf.start.x), r(e.dxf.start.y)), (r(e.dxf.end.x), r(e.dxf.end.y))]))


groups = [list(g) for name, g in doc.groups]
assert len(groups) == 3, len(groups)
for e in doc.modelspace():
    assert e.dxf.layer == "建筑廊柱", e
    assert e.dxftype() in ("LINE", "LWPOLYLINE"), e


def colonnade(x):
    return next(g for g in groups if all(min(p[0] for p in points(e)) >= x - 5 and max(p[0] for p in points(e)) <= x + 70
                                         for e in g))


def points(e):
    if e.dxftype() == "LINE":
        return [(e.dxf.start.x, e.dxf.start.y), (e.dxf.end.x, e.dxf.end.y)]
    return [(p[0], p[1]) for p in e.get_points()]


def check(group, lines, columns, height, round_columns):
    found = sorted(line_key(e) for e in group if e.dxftype() == "LINE")
    assert found == sorted(tuple(sorted(l)) for l in lines), found
    for e in group:
        if e.dxftype() == "LINE":
            assert e.dxf.linetype == "CENTERX2" and e.dxf.color == 7 and e.dxf.lineweight == 25
            assert abs(e.dxf.thickness - height) < 1e-9
    cols = [e for e in group if e.dxftype() == "LWPOLYLINE"]
    centres = []
    for e in cols:
        assert e.dxf.color == 1 and abs(e.dxf.const_width - 2.0) < 1e-9 and abs(e.dxf.thickness - height) < 1e-9
        p = list(e.get_points())
        if round_columns:
            assert len(p) == 3 and [b[4] for b in p] == [1, 1, 0], p
            assert (r(p[0][0]), r(p[0][1])) == (r(p[2][0]), r(p[2][1]))
            centres.append((r((p[0][0] + p[1][0]) / 2), r(p[0][1])))
            assert abs(p[0][0] - p[1][0] - 1.5) < 1e-9
        else:
            assert len(p) == 2 and abs(p[0][0] - p[1][0]) < 1e-9 and abs(abs(p[0][1] - p[1][1]) - 3.5) < 1e-9, p
            centres.append((r(p[0][0]), r((p[0][1] + p[1][1]) / 2)))
    assert sorted(centres) == sorted(columns), sorted(centres)


check(colonnade(100), [((100, 20), (160, 20)), ((120, 0), (120, 40)), ((140, 0), (140, 40))],
      [(120, 20), (140, 20)], 6, True)
check(colonnade(0), [((0, 110), (45, 110)), ((0, 120), (45, 120)), ((15, 100), (15, 130)), ((30, 100), (30, 130))],
      [(15, 110), (15, 120), (30, 110), (30, 120)], 4, False)
check(colonnade(200), [((200, 15), (260, 15)), ((200, 30), (220, 30)), ((215, 0), (215, 40)), ((230, 0), (230, 20)),
                       ((245, 0), (245, 20))], [(215, 15), (230, 15), (245, 15), (215, 30)], 6, True)
print("ok")
