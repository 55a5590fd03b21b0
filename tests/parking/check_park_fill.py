# The solid-filled lot: every stall of the group is followed by its SOLID hatch in colour 7, the angled stalls
# that crossed the boundary are gone (every kept stall lies within the lot), and the report counts the stalls.
import re
import sys

import ezdxf

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
with open(run + "/out.dxf", encoding="utf-8") as f:
    tags = f.read().splitlines()
pairs = [(tags[i].strip(), tags[i + 1].strip()) for i in range(0, len(tags) - 1, 2)]
members, current = [], None
for code, value in pairs:
    if code == "0":
        current = [] if value == "GROUP" else None
        if current is not None:
            members.append(current)
    elif code == "340" and current is not None:
        current.append(doc.entitydb[value])
assert len(members) == 1
group = members[0]
stalls = [e for e in group if e.dxftype() == "LWPOLYLINE"]
assert stalls and len(group) == 2 * len(stalls)
for stall, fill in zip(group[0::2], group[1::2]):
    assert stall.dxftype() == "LWPOLYLINE" and stall.closed and stall.dxf.color == 7
    assert fill.dxftype() == "HATCH" and fill.dxf.pattern_name == "SOLID" and fill.dxf.solid_fill == 1
    assert fill.dxf.color == 7
    for x, y, *_ in stall.get_points():
        assert -1e-6 <= x <= 60 + 1e-6 and -1e-6 <= y <= 40 + 1e-6, (x, y)
texts = [t.dxf.text for t in msp.query("TEXT")]
assert len(texts) == 1
match = re.fullmatch(r"停车场面积为<2400\.000>平方米、车位为<(\d+)>个", texts[0])
assert match and int(match.group(1)) == len(stalls), texts
