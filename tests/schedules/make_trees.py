"""Writes the start drawing of the schedule scripts on trees: `make_trees.py OUT.dxf`.

A metre drawing (no scale record) of tree blocks, each a circle of radius 1 round its origin (2 units high):
- ZS-01 three times on 乔木 at (10,10), (20,10), (30,10), and once on 关闭, a layer that is off, at (40,10);
- YX twice on 乔木 at (10,50) and (20,50), the first carrying the tree-count record "KORVEL树木"/"树名" = 银杏;
- 平面树1甲 twice on 灌木 at (10,30) and (20,30) (the catalogue names it 香樟);
- the title block 图签A on layer 0 at (100,100), never a tree kind;
- two closed polylines on 草坪, 10×5 at (50,0) and 4×4 at (70,0): 66 square metres.
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.appids.add("KORVEL树木")
for name in ("乔木", "灌木", "关闭", "草坪"):
    doc.layers.add(name)
doc.layers.get("关闭").off()
for name in ("ZS-01", "YX", "平面树1甲", "图签A"):
    doc.blocks.new(name).add_circle((0, 0), 1)
msp = doc.modelspace()
for x in (10, 20, 30):
    msp.add_blockref("ZS-01", (x, 10), dxfattribs={"layer": "乔木"})
msp.add_blockref("ZS-01", (40, 10), dxfattribs={"layer": "关闭"})
first = msp.add_blockref("YX", (10, 50), dxfattribs={"layer": "乔木"})
first.set_xdata("KORVEL树木", [(1002, "{"), (1000, "树名"), (1000, "银杏"), (1002, "}")])
msp.add_blockref("YX", (20, 50), dxfattribs={"layer": "乔木"})
for x in (10, 20):
    msp.add_blockref("平面树1甲", (x, 30), dxfattribs={"layer": "灌木"})
msp.add_blockref("图签A", (100, 100))
for x, y, w, h in ((50, 0, 10, 5), (70, 0, 4, 4)):
    msp.add_lwpolyline([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], close=True, dxfattribs={"layer": "草坪"})
doc.saveas(sys.argv[1])
