# Floor labels: "7F" as a text, a five-dot label switched to "5F" at the centre of its dots, four red dots of
# radius 0.5 in two rows of two (pitch 0.5 x 2 + 2 = 3) twice; every entity marked with its label's first
# handle, on the layer "建筑层数标注".
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()


def mark(e):
    items = [v for code, v in e.get_xdata("建筑层数标注记号")]
    assert items == ["{", "文本记号", items[2], "}"], items
    return items[2]


labels = [e for e in msp if e.has_xdata("建筑层数标注记号")]
assert all(e.dxf.layer == "建筑层数标注" for e in labels)
texts = {e.dxf.text: e for e in labels if e.dxftype() == "TEXT"}
assert sorted(texts) == ["5F", "7F"], sorted(texts)
seven = texts["7F"]
assert mark(seven) == seven.dxf.handle
assert seven.dxf.style == "层数标注" and abs(seven.dxf.height - 4) < 1e-9
assert seven.dxf.halign == 1 and seven.dxf.valign == 2
assert abs(seven.dxf.align_point.x) < 1e-9 and abs(seven.dxf.align_point.y) < 1e-9
five = texts["5F"]
assert abs(five.dxf.align_point.x - 104) < 1e-9 and abs(five.dxf.align_point.y + 2) < 1e-9, five.dxf.align_point
# Set to 5 by the settings dialog after the seven was drawn; the switch draws with the settings in force.
assert abs(five.dxf.height - 5) < 1e-9

circles = [e for e in labels if e.dxftype() == "CIRCLE"]
hatches = [e for e in labels if e.dxftype() == "HATCH"]
assert len(circles) == 8 and len(hatches) == 8, (len(circles), len(hatches))
by_mark = {}
for c in circles:
    by_mark.setdefault(mark(c), []).append((round(c.dxf.center.x, 6), round(c.dxf.center.y, 6)))
    assert abs(c.dxf.radius - 0.5) < 1e-9 and c.dxf.color == 1
assert sorted(by_mark.values()) == [
    [(200, 0), (203, 0), (200, -3), (203, -3)],
    [(310, 0), (313, 0), (310, -3), (313, -3)],
], by_mark
for m, centres in by_mark.items():
    first = doc.entitydb[m]
    assert first.dxftype() == "CIRCLE" and (first.dxf.center.x, first.dxf.center.y) == centres[0]
assert all(h.dxf.pattern_name == "SOLID" and h.dxf.solid_fill == 1 and mark(h) in by_mark for h in hatches)
# Every layer is on again after the switch.
assert all(layer.is_on() for layer in doc.layers)
print("ok", len(labels), "label entities")
