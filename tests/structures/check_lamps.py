# Lamps along a line, the plan lamp LAMP_PM04A of the block library (1000 high in Y), 4.5 high: scale
# 4.5 / 1000 = 0.0045 in X, Y and Z, rotation 0, on layer "路灯".
# - a line (0,0)-(100,0), set-back 5, interval 30: lamps at x = 5, 35, 65, 95, one group of 4;
# - a polyline (0,20)-(60,20), offset 2: rows at y = 22 and y = 18, each at x = 5 and 35 (65 > 60 - 5), a group
#   per row; the offset curves are gone and the polyline stays.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
lamps = [e for e in msp if e.dxftype() == "INSERT"]
assert len(lamps) == 8, len(lamps)


def near(a, b, tol=1e-6):
    return abs(a - b) < tol


for lamp in lamps:
    assert lamp.dxf.name == "LAMP_PM04A", lamp.dxf.name
    assert lamp.dxf.layer == "路灯", lamp.dxf.layer
    assert near(lamp.dxf.rotation, 0), lamp.dxf.rotation
    for s in (lamp.dxf.xscale, lamp.dxf.yscale, lamp.dxf.zscale):
        assert near(s, 0.0045, 1e-9), s


def row(y):
    return sorted(round(e.dxf.insert.x, 6) for e in lamps if near(e.dxf.insert.y, y))


assert row(0) == [5, 35, 65, 95], row(0)
assert row(22) == [5, 35], row(22)
assert row(18) == [5, 35], row(18)

handles = {y: {e.dxf.handle for e in lamps if near(e.dxf.insert.y, y)} for y in (0, 22, 18)}
groups = [set(e.dxf.handle for e in g) for _, g in doc.groups]
assert sorted(map(len, groups)) == [2, 2, 4], [len(g) for g in groups]
for members in handles.values():
    assert members in groups, members

others = sorted(e.dxftype() for e in msp if e.dxftype() != "INSERT")
assert others == ["LINE", "LWPOLYLINE"], others
assert doc.header["$CLAYER"] == "0"
print("ok", len(lamps), "lamps")
