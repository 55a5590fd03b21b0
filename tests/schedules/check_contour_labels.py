"""Checks what contour_labels.scr left in the millimetre drawing: contour labels 1500 high (the stored height 4 is
below 100), the second red after 设置, the style given 1500; the Z label of the plain line 4 high with its Z; the tree
lifted halfway between the contours at 10 and 11: 10.5."""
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
labels = [(t.dxf.text, t.dxf.insert.x, t.dxf.insert.y, t.dxf.height, t.dxf.color) for t in msp.query("TEXT")]
expect(labels == [("10", 30000, 0, 1500, 7), ("11", 40000, 10000, 1500, 1), ("3.5", 50000, 20000, 4, 1)],
       f"labels {labels}")
expect(all(t.dxf.layer == "等高线标注" and t.dxf.style == "等高线标注" for t in msp.query("TEXT")), "label layer, style")
expect(doc.styles.get("等高线标注").dxf.height == 1500, "the label style's height")
tree = msp.query("INSERT")[0].dxf.insert
expect(abs(tree.z - 10.5) < 1e-9, f"the tree's height {tree.z}")
print("ok")
