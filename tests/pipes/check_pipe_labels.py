# On layer "管线标注" in the style "管线标注", 4 high, bottom-left justified:
# - the side label 污水W on the sewer drawn from (50,0) to (0,0) reads left to
#   right (angle 0) a sixth of its height above the pipe at the pick, (20,0.667);
# - the slope i=1.00% (0.5 m over 50) on the leader (30,0)-(30,10)-(44.28,10),
#   the leader as long as the text (7 characters of 0.6 x 4 x 0.85);
# - the elevation 1.250 halfway along the pipe, on the leader from (25,0)
#   through (25,-10); none where the two pipes meet.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
texts = {t.dxf.text: t for t in msp if t.dxftype() == "TEXT"}
assert sorted(texts) == ["1.250", "i=1.00%", "污水W"], sorted(texts)
want = {"污水W": (20, 4 / 6), "i=1.00%": (30, 10 + 4 / 6), "1.250": (25, -10 + 4 / 6)}
for text, (x, y) in want.items():
    t = texts[text]
    assert t.dxf.layer == "管线标注" and t.dxf.style == "管线标注" and abs(t.dxf.height - 4) < 1e-9
    assert abs(t.dxf.insert[0] - x) < 1e-6 and abs(t.dxf.insert[1] - y) < 1e-6, (text, t.dxf.insert)
    assert abs(t.dxf.rotation) < 1e-9, (text, t.dxf.rotation)
leaders = [[tuple(round(c, 3) for c in p) for p in e.get_points("xy")] for e in msp if e.dxftype() == "LWPOLYLINE"]
assert [(30, 0), (30, 10), (44.28, 10)] in leaders and len(leaders) == 2, leaders
assert all(e.dxf.layer == "管线标注" for e in msp if e.dxftype() == "LWPOLYLINE")
assert doc.header["$CLAYER"] == "0"
print("ok")
