"""Checks what area.scr left: three area labels, each a leader, its text "面积:<area>M" 4 high (width factor 0.7, style
面积统计, colour 7) 4/6 above the leader's last leg and a raised "2" 2 high 0.85 × 4 above the leg, right after the
text's end (the leg is measured at width factor 0.85, the text written at 0.7), gathered in a group *AreaDim. The
lawn's first label on the current layer 0 from (6.25,5) through (20,15); with "全部标注" the flower bed's label from
(30,5) through (35,10) and the lawn's at the same offset from (6.25,5), the midpoint of its first and third grip,
both on the layer 绿地标注, which is not left current."""
import sys
from pathlib import Path

import ezdxf

# The text width the label measures its leg by (width factor 0.85) and that of the text as written (0.7), 4 high, CJK
# characters a full height wide, others 0.6.
def width(text, height=4.0, factor=0.85):
    return sum(height * factor * (1.0 if ord(c) > 0x2e80 else 0.6) for c in text)


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def near(a, b):
    return abs(a[0] - b[0]) < 1e-6 and abs(a[1] - b[1]) < 1e-6


doc = ezdxf.readfile(Path(sys.argv[1]) / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
expect(doc.header["$CLAYER"] == "0", "the current layer put back")
# Members in the order they were made (ezdxf does not keep the group's own order).
groups = [sorted(g, key=lambda e: int(e.dxf.handle, 16)) for name, g in doc.groups if name.startswith("*AreaDim")]
expect(len(groups) == 3, f"three label groups, found {len(groups)}")

expected = [
    ("0", "面积:125.00M", (6.25, 5), (20, 15)),
    ("绿地标注", "面积:12.57M", (30, 5), (35, 10)),
    ("绿地标注", "面积:125.00M", (6.25, 5), (11.25, 10)),
]
for members, (layer, text, start, bend) in zip(groups, expected):
    kinds = [e.dxftype() for e in members]
    expect(kinds == ["LWPOLYLINE", "TEXT", "TEXT"], f"group of {text}: {kinds}")
    leader, main, two = members
    points = [tuple(p[:2]) for p in leader.get_points()]
    end = (bend[0] + width(text), bend[1])
    expect(near(points[0], start) and near(points[1], bend) and near(points[2], end), f"leader {points}")
    expect(leader.dxf.layer == layer and leader.dxf.color == 7, f"leader layer {leader.dxf.layer}")
    expect(main.dxf.text == text and main.dxf.height == 4 and main.dxf.style == "面积统计"
           and abs(main.dxf.width - 0.7) < 1e-9 and main.dxf.layer == layer and main.dxf.color == 7,
           f"text {main.dxf.text}")
    expect(near(main.dxf.insert, (bend[0], bend[1] + 4 / 6)), f"text at {main.dxf.insert}")
    text_end = bend[0] + width(text, factor=0.7)
    expect(two.dxf.text == "2" and two.dxf.height == 2 and near(two.dxf.insert, (text_end, end[1] + 3.4)),
           f"raised 2 at {two.dxf.insert}")
expect("面积统计" in doc.styles, "the text style 面积统计")
print("ok")
