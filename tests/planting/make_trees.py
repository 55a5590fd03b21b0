"""Writes the start drawing of the tree scripts: `make_trees.py OUT.dxf` (a metre drawing: its drawing-scale record,
scale 1000 and text height 5, has the unit flag clear).

Blocks: "TREEA" a crown circle of radius 1 with a cross of two lines through it, "TREEB" a circle of radius 2,
"oak.dwg" a circle of radius 1 (a name that only a range selection offers), "BIGTREE" a circle of radius 3 with
a hatch inside, "SMALL" a circle of radius 1 with a cross of two lines, "SQUARE" a closed square polyline
(-1,-1)-(1,1), "EMPTY" a block without entities. References: TREEA at (0,0), (10,0) and (20,0); SQUARE at
(0,20) scaled (2,1,1); oak.dwg at
(40,0); for the clipping, BIGTREE at (60,0) with SMALL at (63,0) and TREEB at (57,-3) overlapping it, and SMALL
at (80,0) alone. A closed square (-1,-1)-(10,7) is the region of the tree layouts. "NTREE", a crown circle of radius 1
with an "N" that tells a mirror from a turn, mirrored in X at (0,-70) and in Y at (20,-70), and on the locked layer
古树 at (40,-70). EMPTY at (0,-40) is the drawing's last entity (it has no extents for a window to find).
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.rootdict.add_new_dict("系统初始化").add_xrecord("比例字高").reset([(70, 1000), (40, 5.0), (70, 0)])
msp = doc.modelspace()

tree_a = doc.blocks.new("TREEA")
tree_a.add_circle((0, 0), 1)
tree_a.add_line((-1, 0), (1, 0))
tree_a.add_line((0, -1), (0, 1))
doc.blocks.new("TREEB").add_circle((0, 0), 2)
doc.blocks.new("SQUARE").add_lwpolyline([(-1, -1), (1, -1), (1, 1), (-1, 1)], close=True)
doc.blocks.new("oak.dwg").add_circle((0, 0), 1)
doc.blocks.new("EMPTY")
big = doc.blocks.new("BIGTREE")
big.add_circle((0, 0), 3)
hatch = big.add_hatch(color=3)
hatch.paths.add_edge_path().add_arc((0, 0), 1, 0, 360)
small = doc.blocks.new("SMALL")
small.add_circle((0, 0), 1)
small.add_line((-1, 0), (1, 0))
small.add_line((0, -1), (0, 1))

for x in (0, 10, 20):
    msp.add_blockref("TREEA", (x, 0))
msp.add_blockref("SQUARE", (0, 20), dxfattribs={"xscale": 2})
msp.add_blockref("oak.dwg", (40, 0))
msp.add_blockref("BIGTREE", (60, 0))
msp.add_blockref("SMALL", (63, 0))
msp.add_blockref("TREEB", (57, -3))
msp.add_blockref("SMALL", (80, 0))
msp.add_lwpolyline([(-1, -1), (10, -1), (10, 7), (-1, 7)], close=True)
north = doc.blocks.new("NTREE")
north.add_circle((0, 0), 1)
north.add_lwpolyline([(-0.4, -0.5), (-0.4, 0.5), (0.4, -0.5), (0.4, 0.5)])
doc.layers.add("古树").lock()
msp.add_blockref("NTREE", (0, -70), dxfattribs={"xscale": -1})
msp.add_blockref("NTREE", (20, -70), dxfattribs={"yscale": -1})
msp.add_blockref("NTREE", (40, -70), dxfattribs={"layer": "古树"})
msp.add_blockref("EMPTY", (0, -40))
doc.saveas(sys.argv[1])
