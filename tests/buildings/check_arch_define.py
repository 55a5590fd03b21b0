# The three buildings DRAWARCH made: their records (numbers 1 to 3, areas by hand), layer "建筑", width 0.7
# and thickness = height; the offset outlines without records; the cancelled outline untouched.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
KEYS = ["建筑名称", "建筑编号", "建筑层数", "建筑套型数大", "建筑套型数中", "建筑套型数小", "建筑高度", "建筑分类",
        "建筑性质", "占地面积", "建筑面积", "备注"]


def record(e):
    if not e.has_xdata("建筑类"):
        return None
    items = [v for code, v in e.get_xdata("建筑类")]
    values = {}
    i = 0
    while i < len(items):
        assert items[i] == "{", items
        values[items[i + 1]] = items[i + 2]
        i += 4
    return values


def corners(e):
    return sorted((round(p[0], 6), round(p[1], 6)) for p in e.get_points())


polys = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
buildings = {record(e)["建筑编号"]: e for e in polys if record(e)}
assert sorted(buildings) == ["1", "2", "3"], sorted(buildings)

expected = {
    # number: (corners, record values that differ from empty)
    "1": ([(0, 0), (0, 10), (20, 0), (20, 10)], {"建筑名称": "教学楼", "建筑层数": "5", "建筑高度": "17.5",
          "建筑分类": "公建", "建筑性质": "新建", "占地面积": "200.0000", "建筑面积": "1000"}),
    "2": ([(100, 0), (100, 15), (130, 0), (130, 15)], {"建筑层数": "3", "建筑高度": "12", "建筑分类": "居住",
          "建筑性质": "新建", "占地面积": "450.0000", "建筑面积": "1350"}),
    "3": ([(300, 0), (300, 8), (310, 0), (310, 8)], {"建筑层数": "3", "建筑高度": "10.5", "建筑分类": "居住",
          "建筑性质": "新建", "占地面积": "80.0000", "建筑面积": "240"}),
}
for number, (outline, values) in expected.items():
    e = buildings[number]
    rec = record(e)
    assert list(rec) == KEYS, list(rec)
    for key in KEYS:
        want = number if key == "建筑编号" else values.get(key, "")
        assert rec[key] == want, (number, key, rec[key], want)
    assert corners(e) == outline, (number, corners(e))
    assert e.closed and e.dxf.layer == "建筑", number
    assert abs(e.dxf.const_width - 0.7) < 1e-9, number
    assert abs(e.dxf.thickness - float(values["建筑高度"])) < 1e-9, number

# The loose lines are gone; the circle stays.
assert not [e for e in msp if e.dxftype() == "LINE"]
assert len([e for e in msp if e.dxftype() == "CIRCLE"]) == 1

offsets = sorted(corners(e) for e in polys if not record(e) and e.dxf.layer == "建筑")
assert offsets == [
    [(-1, -1), (-1, 11), (21, -1), (21, 11)],
    [(99, -1), (99, 16), (131, -1), (131, 16)],
    [(300.5, 0.5), (300.5, 7.5), (309.5, 0.5), (309.5, 7.5)],
], offsets
assert doc.layers.get("建筑").color == 1

# The outline of the cancelled definition keeps its layer and gets no record.
left = [e for e in polys if corners(e)[0] == (400, 0)]
assert len(left) == 1 and not record(left[0]) and left[0].dxf.layer == "0"
print("ok", len(buildings), "buildings")
