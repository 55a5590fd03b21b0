"""Checks what fill_dim.scr left: the first square (10 × 10: area 100, perimeter 40) filled on 铺装标注 with the first
pattern in the settings' colour 2, its label "花坛(面积:100 周长:40)" 4 high, level, 4/6 above the leader from
(5,5) through (15,15), the leader and text in one group *FillDim; the outline made by picking inside the third square
erased when the dialog closed without 生成边界."""
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


doc = ezdxf.readfile(Path(sys.argv[1]) / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
msp = doc.modelspace()
hatches = list(msp.query("HATCH"))
expect(len(hatches) == 1 and hatches[0].dxf.layer == "铺装标注" and hatches[0].dxf.color == 2
       and hatches[0].dxf.pattern_name == "预制砼板1" and hatches[0].dxf.solid_fill == 0
       and hatches[0].dxf.pattern_scale == 50, "the fill")
texts = list(msp.query("TEXT"))
expect(len(texts) == 1, "one label")
text = texts[0]
expect(text.dxf.text == "花坛(面积:100 周长:40)" and text.dxf.height == 4 and text.dxf.rotation == 0
       and text.dxf.style == "填充标注" and text.dxf.layer == "铺装标注", f"label {text.dxf.text}")
expect(abs(text.dxf.insert.x - 15) < 1e-6 and abs(text.dxf.insert.y - (15 + 4 / 6)) < 1e-9, f"at {text.dxf.insert}")
leaders = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "铺装标注"]
expect(len(leaders) == 1, "one leader")
points = [tuple(p[:2]) for p in leaders[0].get_points()]
expect(points[:2] == [(5, 5), (15, 15)] and points[2][1] == 15 and points[2][0] > 15, f"leader {points}")
groups = [list(g) for name, g in doc.groups if name.startswith("*FillDim")]
expect(len(groups) == 1 and {e.dxftype() for e in groups[0]} == {"TEXT", "LWPOLYLINE"}, "the label's group")
expect(len([e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "铺装"]) == 3, "the picked outline erased")
print("ok")
