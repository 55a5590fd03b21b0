# Fences: walls are wide polylines with the wall height as thickness and the mark "围墙"; piers stand every
# pier spacing on the right of the drawing direction, pier length long, with the mark "墙垛"; a gate cuts the
# wall between its posts (the pieces keep width and height) and erases the piers in the opening; posts run
# across the gate, post length long, post width wide, and carry no mark. Everything is on "建筑围墙" in
# colour 4.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()


def pts(e):
    return tuple((round(p[0], 6), round(p[1], 6)) for p in e.get_points())


def mark(e):
    if not e.has_xdata("建筑围墙"):
        return None
    values = [v for code, v in e.get_xdata("建筑围墙") if code == 1000]
    return values


found = {}
for e in msp:
    assert e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "建筑围墙" and e.dxf.color == 4, e
    found[pts(e)] = e

walls = {k: e for k, e in found.items() if mark(e) and "围墙" in mark(e)}
piers = {k: e for k, e in found.items() if mark(e) and "墙垛" in mark(e)}
posts = {k: e for k, e in found.items() if not mark(e)}

assert sorted(walls) == sorted([((0, 0), (8, 0)), ((14, 0), (25, 0), (25, 15)), ((0, 100), (13, 100))]), sorted(walls)
for key, e in walls.items():
    wide = key[0] == (0, 100)
    assert abs(e.dxf.const_width - (2 if wide else 0.5)) < 1e-9, key
    assert abs(e.dxf.thickness - (4 if wide else 3)) < 1e-9, key
# 40 long: piers at 10 (erased by the gate), 20 and 30 (on the north leg, pointing east); 13 long with
# spacing 6: piers at 6 and 12, pointing south.
assert sorted(piers) == sorted([((20, 0), (20, -1)), ((25, 5), (26, 5)), ((6, 100), (6, 98)), ((12, 100), (12, 98))]), \
    sorted(piers)
for key, e in piers.items():
    wide = key[0][1] == 100
    assert abs(e.dxf.const_width - (2 if wide else 0.5)) < 1e-9 and abs(e.dxf.thickness - 3) < 1e-9  # pier height
assert sorted(posts) == sorted([((8, 1), (8, -1)), ((14, -1), (14, 1)), ((24, 0), (26, 0)), ((26, 4), (24, 4))]), \
    sorted(posts)
for e in posts.values():
    assert abs(e.dxf.const_width - 1.5) < 1e-9 and abs(e.dxf.thickness - 3) < 1e-9
print("ok")
