"""Checks what measure.scr left: the label "面积为<125>平方米、周长为<45>米" on the layer 面积标注 in the style
面积标注 (5 high: the drawing has no scale record), width factor 0.7, colour 7; its leader (0,5), (20,5) and the
text width further left; the text reading left to right from the leader's far end, 5/6 above it; the layer 0
current again and the text style HT made."""
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def width(text, height):
    return sum(height * 0.85 * (1.0 if ord(c) > 0x2e80 else 0.6) for c in text)


doc = ezdxf.readfile(Path(sys.argv[1]) / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
msp = doc.modelspace()
label = "面积为<125>平方米、周长为<45>米"
texts = list(msp.query("TEXT"))
expect(len(texts) == 1, "one label")
text = texts[0]
w = width(label, 5)
expect(text.dxf.text == label and text.dxf.height == 5 and text.dxf.layer == "面积标注"
       and text.dxf.style == "面积标注" and abs(text.dxf.width - 0.7) < 1e-9 and text.dxf.color == 7,
       f"label {text.dxf.text} {text.dxf.layer} {text.dxf.style}")
expect(abs(text.dxf.insert.x - (20 - w)) < 1e-6 and abs(text.dxf.insert.y - (5 + 5 / 6)) < 1e-6
       and abs((text.dxf.rotation + 180) % 360 - 180) < 1e-6, f"at {text.dxf.insert} turned {text.dxf.rotation}")
leaders = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "面积标注"]
expect(len(leaders) == 1, "one leader")
points = [tuple(p[:2]) for p in leaders[0].get_points()]
expect(points[:2] == [(0, 5), (20, 5)] and abs(points[2][0] - (20 - w)) < 1e-6 and abs(points[2][1] - 5) < 1e-9, f"leader {points}")
expect(doc.header["$CLAYER"] == "0", "the current layer put back")
expect("HT" in doc.styles and "面积标注" in doc.styles, "the text styles")
print("ok")
