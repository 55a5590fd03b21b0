# Tree replacement: the library's first plan tree (a crown of radius 1500 with its spokes, extents diagonal
# 3000 x sqrt 2) replaces the picked trees of 旧树 (crown radius 2, diagonal 4 x sqrt 2 at scale 1): each keeps
# its place, rotation, layer and handle, takes a uniform scale, and its diagonal is the old one's times the
# factor: 4 sqrt 2 and 8 sqrt 2 at factor 1, 8 sqrt 2 for the turned tree and the trees mirrored in X and in Y
# at factor 2, which keep their mirrors. The shrub and the tree on the locked layer are untouched.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors
refs = {(round(r.dxf.insert.x, 6), round(r.dxf.insert.y, 6)): r for r in doc.modelspace().query("INSERT")}
assert sorted(refs) == [(0, 0), (20, 0), (40, 0), (60, 0), (80, 0), (100, 0), (120, 0)], sorted(refs)
new_block = refs[(0, 0)].dxf.name
assert new_block not in ("旧树", "灌木") and new_block in doc.blocks
unit = 3000 * math.sqrt(2)
for at, diagonal, rotation, layer, signs in (((0, 0), 4 * math.sqrt(2), 0, "0", (1, 1, 1)),
                                             ((20, 0), 8 * math.sqrt(2), 0, "0", (1, 1, 1)),
                                             ((40, 0), 8 * math.sqrt(2), 30, "树", (1, 1, 1)),
                                             ((80, 0), 8 * math.sqrt(2), 0, "0", (-1, 1, 1)),
                                             ((100, 0), 8 * math.sqrt(2), 0, "0", (1, -1, 1))):
    r = refs[at]
    assert r.dxf.name == new_block, (at, r.dxf.name)
    s = abs(r.dxf.xscale)
    factors = (r.dxf.xscale, r.dxf.yscale, r.dxf.zscale)
    assert all(abs(f - sign * s) < 1e-12 for f, sign in zip(factors, signs)), (at, factors)
    assert abs(unit * s - diagonal) < 1e-6, (at, unit * s, diagonal)
    assert abs(r.dxf.rotation - rotation) < 1e-9 and r.dxf.layer == layer
for at, block in (((60, 0), "灌木"), ((120, 0), "旧树")):
    kept = refs[at]
    assert kept.dxf.name == block and (kept.dxf.xscale, kept.dxf.yscale, kept.dxf.zscale) == (1, 1, 1), at
print("ok")
