# The solid-filled lot: every stall of the group is followed by its SOLID hatch in colour 7, the angled stalls
# that crossed the boundary are gone (every kept stall lies within the lot), and the report counts the stalls.
#
# The count by hand: 小型车类Ⅱ 60度前进停车 is P 3.2, B 6.2, A 5, and with the main aisle W 4.5 a stall is
# u = P sin 60 = 2.7713 wide and v = u / tan 30 + (B - u / sin 30) / sin 60 = 5.5591 long; the inner outline lies
# d = W + v sin 60 + u cos 60 = 10.7 inside. Along a side of length L a stall is tried every P while L > s + P.
#   bottom (the entrance, trimmed d + u = 13.4713 at both ends, L = 33.0574): 10 tried, 10 kept;
#   right (L 40): 12 tried; the first sticks out below the lot and is dropped: 11;
#   top (L 60): 18 tried; the first sticks out, the next two cross the right side's last stall: 15;
#   left (L 40): 12 tried; the first two cross the top's last stall: 10.
# The inner outline (10.7, 10.7)-(49.3, 29.3) is 18.6 deep: one row, B + A = 11.2 up, at y 21.9, its chord 38.6
# long; 12 pairs tried every P, the first touching the outline: 11 pairs, 22 stalls. 46 + 22 = 68.
import math
import sys

import ezdxf

from lot_groups import group_members

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
members = group_members(doc, run + "/out.dxf")
assert len(members) == 1
group = members[0]
stalls = [e for e in group if e.dxftype() == "LWPOLYLINE"]
assert stalls and len(group) == 2 * len(stalls)
for stall, fill in zip(group[0::2], group[1::2]):
    assert stall.dxftype() == "LWPOLYLINE" and stall.closed and stall.dxf.color == 7
    assert fill.dxftype() == "HATCH" and fill.dxf.pattern_name == "SOLID" and fill.dxf.color == 7
    for x, y, *_ in stall.get_points():
        assert -1e-6 <= x <= 60 + 1e-6 and -1e-6 <= y <= 40 + 1e-6, (x, y)
texts = [t.dxf.text for t in msp.query("TEXT")]
assert texts == ["停车场面积为<2400.000>平方米、车位为<68>个"], texts
assert len(stalls) == 10 + 11 + 15 + 10 + 22, len(stalls)
# The first stall of the entrance side, from its corner c0 = (13.4713, 0) a long side v at 60 degrees and a short
# side u square to it.
u = 3.2 * math.sin(math.pi / 3)
v = u / math.tan(math.pi / 6) + (6.2 - u / math.sin(math.pi / 6)) / math.sin(math.pi / 3)
c0 = (4.5 + 6.2 + u, 0.0)
c1 = (c0[0] + v * math.cos(math.pi / 3), v * math.sin(math.pi / 3))
c2 = (c1[0] + u * math.cos(5 * math.pi / 6), c1[1] + u * math.sin(5 * math.pi / 6))
c3 = (c0[0] + u * math.cos(5 * math.pi / 6), u * math.sin(5 * math.pi / 6))
first = [(p[0], p[1]) for p in stalls[0].get_points("xy")]
assert all(abs(a - b) < 1e-4 for p, q in zip(first, [c0, c1, c2, c3]) for a, b in zip(p, q)), first
