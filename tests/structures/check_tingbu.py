# Stepping stones of the pier style (0.5 long, 0.4 across, centred on its base point), 1 wide and 0.15 apart:
# scale 0.8 / 0.4 = 2, stones 1 long, one every 1.15.
# - the line (0,0)-(5,0): stones at x = 0, 1.15, 2.3, 3.45 and a shortened one at 4.6 (X scale 2 * 0.4 = 0.8);
#   the line is gone;
# - the polyline (0,10)-(5,10)-(5,15): the same five along y = 10, five turned 90 degrees along x = 5 from
#   y = 10; edge lines of the whole polyline 0.5 either side on layer "汀步"; the polyline is gone;
# - drawn (0,20)-(2.3,20): stones at 0 and 1.15 (no rest is left), its two edge lines on layer "0".
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
stones = [e for e in msp if e.dxftype() == "INSERT"]
assert all(s.dxf.name == "墩式汀步石1" and s.dxf.layer == "汀步" for s in stones)
assert all(abs(s.dxf.yscale - 2) < 1e-9 for s in stones)


def near(a, b, tol=1e-6):
    return abs(a - b) < tol


def row(y, rotation=0):
    return [(round(s.dxf.insert.x, 6), round(s.dxf.xscale, 6))
            for s in sorted(stones, key=lambda s: s.dxf.insert.x)
            if near(s.dxf.insert.y, y) and near(s.dxf.rotation, rotation)]


full = [(0, 2), (1.15, 2), (2.3, 2), (3.45, 2), (4.6, 0.8)]
assert row(0) == full, row(0)
assert row(10) == full, row(10)
north = [(round(s.dxf.insert.y, 6), round(s.dxf.xscale, 6)) for s in sorted(stones, key=lambda s: s.dxf.insert.y)
         if near(s.dxf.insert.x, 5) and near(s.dxf.rotation, 90)]
assert north == [(10 + x, scale) for x, scale in full], north
assert row(20) == [(0, 2), (1.15, 2)], row(20)
assert len(stones) == 17, len(stones)

lines = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
joined = sorted([[tuple(round(v, 6) for v in p[:2]) for p in e.get_points()] for e in lines if e.dxf.layer == "汀步"])
assert joined == [[(0, 9.5), (5.5, 9.5), (5.5, 15)], [(0, 10.5), (4.5, 10.5), (4.5, 15)]], joined
own = sorted([[tuple(round(v, 6) for v in p[:2]) for p in e.get_points()] for e in lines if e.dxf.layer == "0"])
assert own == [[(0, 19.5), (2.3, 19.5)], [(0, 20.5), (2.3, 20.5)]], own
assert len(lines) == 4 and all(e.dxftype() in ("INSERT", "LWPOLYLINE") for e in msp)
print("ok", len(stones), "stones")
