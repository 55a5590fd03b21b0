# Tree replacement: the library's first plan tree (a crown of radius 1500 with its spokes, extents diagonal
# 3000 x sqrt 2) replaces the picked trees of 旧树 (crown radius 2, diagonal 4 x sqrt 2 at scale 1): each keeps
# its place, rotation, layer and handle, takes a uniform scale, and its diagonal is the old one's times the
# factor: 4 sqrt 2 and 8 sqrt 2 at factor 1, 8 sqrt 2 for the turned tree at factor 2. The shrub is untouched.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors
refs = {(round(r.dxf.insert.x, 6), round(r.dxf.insert.y, 6)): r for r in doc.modelspace().query("INSERT")}
assert sorted(refs) == [(0, 0), (20, 0), (40, 0), (60, 0)], sorted(refs)
new_block = refs[(0, 0)].dxf.name
assert new_block not in ("旧树", "灌木") and new_block in doc.blocks
unit = 3000 * math.sqrt(2)
for at, diagonal, rotation, layer in (((0, 0), 4 * math.sqrt(2), 0, "0"), ((20, 0), 8 * math.sqrt(2), 0, "0"),
                                      ((40, 0), 8 * math.sqrt(2), 30, "树")):
    r = refs[at]
    assert r.dxf.name == new_block, (at, r.dxf.name)
    s = r.dxf.xscale
    assert abs(r.dxf.yscale - s) < 1e-12 and abs(r.dxf.zscale - s) < 1e-12
    assert abs(unit * s - diagonal) < 1e-6, (at, unit * s, diagonal)
    assert abs(r.dxf.rotation - rotation) < 1e-9 and r.dxf.layer == layer
shrub = refs[(60, 0)]
assert shrub.dxf.name == "灌木" and shrub.dxf.xscale == 1
print("ok")
