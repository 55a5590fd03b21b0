# Parking lots: every stall is a closed polyline of colour 7 on "停车场" in the lot's anonymous group, followed
# there by its fill; the boundary turns red, the aisle outline, the entrance lines (lineweight 0.25 mm) and the
# report text stay outside the group.
import math
import sys

import ezdxf

from lot_groups import group_members

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()


def pts(e):
    return [(round(p[0], 4), round(p[1], 4)) for p in e.get_points()]


def near(a, b, tol=1e-4):
    return abs(a - b) <= tol


groups = sorted(group_members(doc, sys.argv[1] + "/out.dxf"),
                key=lambda g: min(p[0] for e in g if e.dxftype() == "LWPOLYLINE" for p in pts(e)))
assert len(groups) == 3, [len(g) for g in groups]
lot_a, lot_b, lot_c = groups
for group in groups:
    for e in group:
        assert e.dxf.layer == "停车场" and e.dxf.color == 7, e

texts = sorted((t.dxf.align_point[0], t.dxf.text, t.dxf.align_point[1], t.dxf.height, t.dxf.style)
               for t in msp.query("TEXT"))
# Lots B and C have square stalls: none is laid outside the lot where the side after the trimmed entrance side
# starts (each would stand 3.5, or 3.3, below the lot's corner), so they count one less than their sides give.
assert [t[1] for t in texts] == ["停车场面积为<6000.000>平方米、车位为<86>个", "停车场面积为<10000.000>平方米、车位为<133>个",
                                 "停车场面积为<10000.000>平方米、车位为<230>个"], texts
# Centred 5 + 2 below each lot's box, in the style "建筑".
for (x, _, y, height, style), centre in zip(texts, (50, 250, 450)):
    assert near(x, centre) and near(y, -7) and near(height, 5) and style == "建筑"

# Lot A by hand: parallel stalls are P - A/2 = 7.5 long and B = 3.3 deep, tried every P = 9.5 along a side of
# length L while L > s + P; the inner outline lies d = W + B = 7.8 inside. Perimeter: the entrance side trimmed
# d + u = 11.1 from both corners (L 77.8) holds 8, the sides of 60 hold 6 each and the top (100) 10: 30. The inner
# outline is 44.4 deep: rows at B + A = 7.3 and then every 2B + A = 10.6 while o + 2B + A < 44.4, four in all
# (y 15.1, 25.7, 36.3, 46.9); along each 84.4 long row 8 places are tried, the first touching the outline, so 7
# pairs stay: 4 x 7 x 2 = 56. 30 + 56 = 86.
stalls_a = [pts(e) for e in lot_a]
assert len(stalls_a) == 8 + 6 + 10 + 6 + 4 * 7 * 2 and all(e.closed for e in lot_a)
assert stalls_a[0] == [(11.1, 0), (18.6, 0), (18.6, 3.3), (11.1, 3.3)], stalls_a[0]
assert [(100, 0), (100, 7.5), (96.7, 7.5), (96.7, 0)] in stalls_a
assert [(17.3, 15.1), (24.8, 15.1), (24.8, 18.4), (17.3, 18.4)] in stalls_a
assert not any(p == (0, 0) for s in stalls_a for p in s)
boundaries = sorted(pts(e) for e in msp.query("LWPOLYLINE") if e.dxf.color == 1)
assert boundaries[0] == [(0, 0), (100, 0), (100, 60), (0, 60)], boundaries
assert all(e.dxf.layer == "停车场" for e in msp.query("LWPOLYLINE") if e.dxf.color == 1)
outlines = [pts(e) for e in msp.query("LWPOLYLINE") if e.dxf.color == 256 and e.dxf.layer == "停车场" and e.closed]
assert [(7.8, 7.8), (92.2, 7.8), (92.2, 52.2), (7.8, 52.2)] in outlines, outlines
lines = sorted(((round(l.dxf.start[0], 4), round(l.dxf.start[1], 4)), (round(l.dxf.end[0], 4), round(l.dxf.end[1], 4)))
               for l in msp.query("LINE"))
assert ((7.8, 7.8), (7.8, 0)) in lines and ((92.2, 7.8), (92.2, 0)) in lines, lines
assert all(l.dxf.lineweight == 25 and l.dxf.layer == "停车场" for l in msp.query("LINE"))
# One-sided rows leave their row lines outside the group: at 15.1, 25.7, 36.3 and 46.9 across the aisle outline.
rows_a = sorted(pts(e) for e in msp.query("LWPOLYLINE") if not e.closed and pts(e)[0][0] < 100)
assert rows_a == [[(7.8, y), (92.2, y)] for y in (15.1, 25.7, 36.3, 46.9)], rows_a

# Lot B: 大型车类Ⅱ 90度前进发车 (P 3.5, B 9.2, A 10, D 9.7): the aisle outline 13.7 inside, row lines in the group
# every 28.9, stalls straddling them, a car 小汽车01 (4.8 x 1.8) in every stall scaled to the stall's diagonal.
rows_b = sorted(pts(e) for e in lot_b if e.dxftype() == "LWPOLYLINE" and not e.closed)
assert rows_b == [[(213.7, 42.6), (286.3, 42.6)], [(213.7, 71.5), (286.3, 71.5)]], rows_b
stalls_b = [e for e in lot_b if e.dxftype() == "LWPOLYLINE" and e.closed]
cars = [e for e in lot_b if e.dxftype() == "INSERT"]
assert len(cars) == len(stalls_b) == 133
assert all(199.999 < p[0] < 300.001 and -0.001 < p[1] < 100.001 for e in stalls_b for p in pts(e))
assert [(217.2, 38.0), (220.7, 38.0), (220.7, 47.2), (217.2, 47.2)] in [pts(e) for e in stalls_b]
scale = math.hypot(3.5, 9.2) / math.hypot(4.8, 1.8)
car = [c for c in cars if near(c.dxf.insert[0], 218.95) and near(c.dxf.insert[1], 42.6)]
assert len(car) == 1, "no car in the stall at 218.95,42.6"
car = car[0]
assert car.dxf.name == "小汽车01" and car.dxf.color == 7
assert near(car.dxf.xscale, scale) and near(car.dxf.yscale, scale) and near(car.dxf.rotation % 180, 90), car.dxf.all_existing_dxf_attribs()
# Each stall is followed by its car in the group.
order = [e.dxftype() for e in lot_b]
assert all(order[i + 1] == "INSERT" for i, e in enumerate(lot_b) if e.dxftype() == "LWPOLYLINE" and e.closed)

# Lot C: 90度前进停车 with rows square to the entrance side, 11 inside, every 23 from 16.5; pattern 石料1 at 10.
rows_c = sorted(sorted(pts(e)) for e in msp.query("LWPOLYLINE") if not e.closed and pts(e)[0][0] > 400)
assert rows_c == [[(x, 11.0), (x, 89.0)] for x in (427.5, 450.5, 473.5)], rows_c
hatches = [e for e in lot_c if e.dxftype() == "HATCH"]
assert len(hatches) == 230 and len([e for e in lot_c if e.dxftype() == "LWPOLYLINE"]) == 230
assert all(399.999 < p[0] < 500.001 and -0.001 < p[1] < 100.001 for e in lot_c if e.dxftype() == "LWPOLYLINE"
           for p in pts(e))
assert all(h.dxf.pattern_name == "石料1" and near(h.dxf.pattern_scale, 10) and h.dxf.color == 7 for h in hatches)

# Esc at the entrance prompt: the drawn boundary stays as it was, on layer 0, and nothing lies inside it.
escaped = [e for e in msp.query("LWPOLYLINE") if pts(e)[0] == (600, 0)]
assert len(escaped) == 1 and escaped[0].dxf.layer == "0" and escaped[0].dxf.color == 256
assert not any(600 < p[0] < 650 for e in msp.query("LWPOLYLINE") for p in pts(e))
