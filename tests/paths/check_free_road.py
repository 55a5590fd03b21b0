# The free paths, all of the 1 by 1 pebble tile:
# - "补充" (0,0)-(4,0), width 2: one tile at (2,0), scales 4 and 2, rotation 0;
# - "绘制" along the straight spline (0,20)-(59,20), width 2: tiles 2 long one
#   tile length apart from x = 2 (the division point at 58 is never used: 28
#   tiles), uniform scale 2, on layer "自由小路" with the two edge lines at
#   y = 21 and 19; the spline itself is gone;
# - a second path across it along x = 30, from y = 5 to 34: tiles at
#   y = 7, 9, ..., 31 but none at 19 and 21, where its squares touch the first
#   path's tiles; its edge lines at x = 29 and 31;
# - "填充" between lines 3 apart: tiles 2.8 across along y = 41.5, from
#   x = 2.8 to 25.2 (9 tiles), on the current layer; no offset curve remains;
# - a frame of four lines, its ends picked first: the ends are dropped and
#   the sides 3 apart filled like the pair above, along y = 61.5;
# - the cancelled SPLINE left nothing.
import sys

import ezdxf
import ezdxf.path

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
tiles = [e for e in msp if e.dxftype() == "INSERT"]
assert all(t.dxf.name == "卵石路1" for t in tiles), {t.dxf.name for t in tiles}


def near(a, b, tol=1e-6):
    return abs(a - b) < tol


def turn(degrees):
    # How far a rotation is from 0, either way round.
    r = degrees % 360
    return min(r, 360 - r)


single = [t for t in tiles if near(t.dxf.insert.y, 0)]
assert len(single) == 1, len(single)
s = single[0]
assert near(s.dxf.insert.x, 2) and near(s.dxf.xscale, 4) and near(s.dxf.yscale, 2) and near(s.dxf.rotation, 0)

along = sorted((t for t in tiles if near(t.dxf.insert.y, 20, 1e-3)), key=lambda t: t.dxf.insert.x)
assert len(along) == 28, len(along)
for k, t in enumerate(along):
    assert near(t.dxf.insert.x, 2 * k + 2, 1e-3), (k, t.dxf.insert)
    assert near(t.dxf.xscale, 2) and near(t.dxf.yscale, 2) and turn(t.dxf.rotation) < 1e-3
    assert t.dxf.layer == "自由小路", t.dxf.layer
across = sorted((t for t in tiles if near(t.dxf.insert.x, 30, 1e-3) and t.dxf.layer == "自由小路"
                 and turn(t.dxf.rotation - 90) < 1e-3), key=lambda t: t.dxf.insert.y)
assert [round(t.dxf.insert.y, 3) for t in across] == [7, 9, 11, 13, 15, 17, 23, 25, 27, 29, 31], [
    t.dxf.insert.y for t in across]
edges = [e for e in msp if e.dxf.layer == "自由小路" and e.dxftype() != "INSERT"]
assert len(edges) == 4, [e.dxftype() for e in edges]
levels = []
for e in edges:
    points = list(ezdxf.path.make_path(e).flattening(0.01))
    if all(near(p.y, points[0].y, 1e-3) for p in points):
        levels.append(("y", round(points[0].y, 3)))
    else:
        assert all(near(p.x, points[0].x, 1e-3) for p in points), e.dxftype()
        levels.append(("x", round(points[0].x, 3)))
assert sorted(levels) == [("x", 29), ("x", 31), ("y", 19), ("y", 21)], levels

filled = sorted((t for t in tiles if near(t.dxf.insert.y, 41.5, 1e-6)), key=lambda t: t.dxf.insert.x)
assert len(filled) == 9, len(filled)
for k, t in enumerate(filled):
    assert near(t.dxf.insert.x, 2.8 * (k + 1)) and near(t.dxf.xscale, 2.8) and near(t.dxf.yscale, 2.8)
    assert t.dxf.layer == "0", t.dxf.layer
framed = sorted((t for t in tiles if near(t.dxf.insert.y, 61.5, 1e-6)), key=lambda t: t.dxf.insert.x)
assert [round(t.dxf.insert.x, 6) for t in framed] == [round(2.8 * (k + 1), 6) for k in range(9)], framed
assert len(tiles) == 1 + 28 + 11 + 9 + 9, len(tiles)
others = [e for e in msp if e.dxftype() != "INSERT" and e.dxf.layer != "自由小路"]
assert sorted(e.dxftype() for e in others) == ["LINE"] * 6, [e.dxftype() for e in others]
assert doc.header["$CLAYER"] == "0"
print("ok", len(tiles), "tiles")
