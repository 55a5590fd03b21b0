# Street trees along an X junction of two 支路 (carriageways 12): every straight piece gets a row on each side
# 12 + 2 = 14 from its centre line, stepped back 15 at the junction and reaching its free end, trees every 10
# with one more at the row's end. West piece (0..100): x = 0, 10, ..., 80 and 85 at y = +-14; east piece: 115,
# 125, ..., 195 and 200; the crossing road's pieces likewise at x = 86 and 114. No tree stands on a carriageway.
# Along lines: (0,300)-(100,300) without offset gets 15, 25, ..., 95 on the line; (0,400)-(100,400) with offset 2
# and spacing 30 gets 15, 45, 75 at y = 398 and 402.
# Each tree is the library's first plan tree scaled to the crown 6 (its drawing is 3000 wide), on "道路树", each
# row a group of its own.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from fill_checks import groups_of, load  # noqa: E402

from ezdxf import bbox  # noqa: E402

doc = load(sys.argv[1] + "/out.dxf")
trees = list(doc.modelspace().query("INSERT"))
assert {t.dxf.name for t in trees} == {"平面树1甲"} and {t.dxf.layer for t in trees} == {"道路树"}
extents = bbox.extents(doc.blocks.get("平面树1甲"))
width = extents.extmax.x - extents.extmin.x
assert all(abs(t.dxf.xscale * width - 6) < 1e-9 and t.dxf.xscale == t.dxf.yscale for t in trees)

lines = [(x, 300) for x in range(15, 96, 10)] + [(x, y) for x in (15, 45, 75) for y in (398, 402)]
along = sorted((round(t.dxf.insert.x, 6), round(t.dxf.insert.y, 6)) for t in trees if t.dxf.insert.y > 200)
assert along == sorted(lines), along
trees = [t for t in trees if t.dxf.insert.y < 200]

west = list(range(0, 81, 10)) + [85]
east = list(range(115, 196, 10)) + [200]
expected = [(x, y) for y in (-14, 14) for x in west + east]
expected += [(x, y) for x in (86, 114) for y in [-100 + v for v in west] + [v - 100 for v in east]]
got = sorted((round(t.dxf.insert.x, 6), round(t.dxf.insert.y, 6)) for t in trees)
assert got == sorted(expected), got
# Off both carriageways: |y| <= 12 along the 支路, |x - 100| <= 12 along the crossing road.
assert all(abs(y) > 12 and abs(x - 100) > 12 for x, y in got)

rows = [g for g in groups_of(doc) if all(e.dxftype() == "INSERT" for e in g)]
assert sorted(len(g) for g in rows) == [3, 3, 9] + [10] * 8, [len(g) for g in rows]
print("ok")
