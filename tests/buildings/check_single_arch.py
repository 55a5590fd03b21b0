# Single buildings from the library: every placement is exploded into its parts on "建筑" (the block
# reference itself is gone), the part with the most vertices (the footprint) carries the five-key record
# with the next building number, floors, height, footprint and floor area (m2), and the outlines have the
# height as thickness. Building A is an L of 24 x 18 (320 m2) with a canopy 2 deep: 24 wide and 20 deep;
# building B is 1.6 times as large (819.2 m2, 38.4 wide and 32 deep).
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
assert not [e for e in msp if e.dxftype() == "INSERT"], "block references left beside their parts"
reference = [e for e in msp if e.dxftype() == "LINE"]
assert len(reference) == 1
assert all(e.dxf.layer == "建筑" for e in msp if e.dxftype() != "LINE")
assert doc.layers.get("建筑").color == 1

buildings = {}
for e in msp:
    if not e.has_xdata("建筑类"):
        continue
    items = [v for code, v in e.get_xdata("建筑类") if code == 1000 and v not in ("{", "}")]
    record = dict(zip(items[0::2], items[1::2]))
    assert list(record) == ["建筑编号", "建筑层数", "建筑高度", "占地面积", "建筑面积"], record
    first = e.get_points()[0]
    buildings[int(record["建筑编号"])] = (round(first[0], 3), round(first[1], 3), record, e)
assert sorted(buildings) == list(range(1, 12)), sorted(buildings)
parts = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
assert len(parts) == 6 * 3 + 5 * 4, len(parts)

# A at 100,100: the footprint's first corner is (-12, -9) from the insertion point; columns west by 24,
# rows south by 20, row by row.
for n in range(1, 7):
    i, j = divmod(n - 1, 3)
    x, y, record, e = buildings[n]
    assert (x, y) == (88 - 24 * j, 91 - 20 * i), (n, x, y)
    assert record["建筑层数"] == "3" and record["建筑高度"] == "6", record
    assert record["占地面积"] == "320.0000" and record["建筑面积"] == "960.0000", record
    assert len(e.get_points()) == 6 and e.closed and abs(e.dxf.thickness - 6) < 1e-9
# B at 400,100 (first corner (-19.2, -14.4)), its copy 38.4 + 5 along 30 degrees; two floors by default.
step = 43.4
for n, (x0, y0) in ((7, (380.8, 85.6)), (8, (380.8 + step * math.cos(math.pi / 6), 85.6 + step / 2))):
    x, y, record, e = buildings[n]
    assert abs(x - x0) < 1e-3 and abs(y - y0) < 1e-3, (n, x, y)
    assert record["占地面积"] == "819.2000" and record["建筑面积"] == "1638.4000", record
# The cancelled settings: B again, empty floors and height, no thickness, floor area 0.
x, y, record, e = buildings[9]
assert (x, y) == (80.8, 385.6), (x, y)
assert record["建筑层数"] == "" and record["建筑高度"] == "" and record["建筑面积"] == "0.0000", record
assert e.dxf.get("thickness", 0) == 0
# The direction picked from the reference line: 45 degrees.
for n, (x0, y0) in ((10, (580.8, 85.6)), (11, (580.8 + step / math.sqrt(2), 85.6 + step / math.sqrt(2)))):
    x, y, record, e = buildings[n]
    assert abs(x - x0) < 1e-3 and abs(y - y0) < 1e-3, (n, x, y)
# The counter goes on from the last number.
counter = doc.rootdict["建筑"]["建筑编号"]
assert [v for code, v in counter.tags if code == 70] == [12], counter.tags
print("ok")
