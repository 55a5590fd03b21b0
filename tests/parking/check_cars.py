# Cars along a curve: every car is a reference on layer "车" in a group "*车…", every stall outline a closed
# polyline on "车" in a group "*车位…", one pair of groups per span.
import math
import sys

import ezdxf

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()


def near(a, b, tol=1e-6):
    return abs(a - b) <= tol


def pts(e):
    return [(round(p[0], 4), round(p[1], 4)) for p in e.get_points()]


cars = sorted(msp.query("INSERT"), key=lambda e: (e.dxf.insert[1], e.dxf.insert[0]))
stalls = [e for e in msp.query("LWPOLYLINE")]
assert all(e.dxf.layer == "车" for e in cars) and all(e.dxf.layer == "车" and e.closed for e in stalls)
groups = {name: list(group) for name, group in doc.groups}
car_groups = [g for n, g in groups.items() if n.startswith("*车") and not n.startswith("*车位")]
stall_groups = [g for n, g in groups.items() if n.startswith("*车位")]
assert len(car_groups) == 2 and len(stall_groups) == 2, list(groups)

# Span 1: y = 5 + 5/2, turned 90 degrees, scaled from 4.8 x 1.8 to 5 x 2.5.
span1 = [c for c in cars if near(c.dxf.insert[1], 7.5)]
assert [round(c.dxf.insert[0], 6) for c in span1] == [1.25 + 2.5 * j for j in range(12)], [c.dxf.insert for c in span1]
for c in span1:
    assert c.dxf.name == "小汽车01" and near(c.dxf.rotation, 90, 1e-4)
    assert near(c.dxf.xscale, 5 / 4.8) and near(c.dxf.yscale, 2.5 / 1.8)
# The stalls stand on the picked side of the line, from y 5 to 10, one footprint (2.5) each from x 0 to 30.
span1_stalls = sorted(pts(e) for e in stalls if all(5 - 1e-6 <= y <= 10 + 1e-6 for _, y in pts(e)))
assert span1_stalls == sorted([[(2.5 * j, 10.0), (2.5 * j, 5.0), (2.5 * (j + 1), 5.0), (2.5 * (j + 1), 10.0)]
                               for j in range(12)]), span1_stalls

# Span 2: y = 50 - 7.5 (the first row's half depth sets the offset), rows alternating: 小汽车01 at 90 degrees
# every 7.5 from 1.25 (half footprint 1.25), CAR_PM05A along the line every 7.5 from 5 (half footprint 2.5).
span2 = [c for c in cars if near(c.dxf.insert[1], 42.5)]
first = [round(c.dxf.insert[0], 6) for c in span2 if c.dxf.name == "小汽车01"]
second = [round(c.dxf.insert[0], 6) for c in span2 if c.dxf.name == "CAR_PM05A"]
assert first == [1.25 + 7.5 * j for j in range(6)], first
assert second == [5 + 7.5 * j for j in range(5)], second
assert all(near(c.dxf.rotation, 0, 1e-4) for c in span2 if c.dxf.name == "CAR_PM05A")
assert [(7.5, 43.5), (2.5, 43.5), (2.5, 41.5), (7.5, 41.5)] in [pts(e) for e in stalls]
assert len(cars) == 23 and len(stalls) == 23

log = open(run + "/stdout.txt", encoding="utf-8").read()
assert "插入车失败---可能是找不到对应dwg文件!" in log
