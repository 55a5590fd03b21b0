"""Writes the start drawing of contour_labels.scr: `make_contours_mm.py OUT.dxf`.

A millimetre drawing (the scale record "系统初始化"/"比例字高" = 1000, 5, 1) with two gathered contours, lines from x 0
to 100000 at y 0 (elevation 10) and y 10000 (elevation 11), a plain line at y 20000 (Z 3.5), and a tree at
(5000, 5000).
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.appids.add("园林等高线")
doc.rootdict.add_new_dict("系统初始化").add_xrecord("比例字高").reset([(70, 1000), (40, 5.0), (70, 1)])
doc.blocks.new("树").add_circle((0, 0), 500)
msp = doc.modelspace()
for y, elevation in ((0, "10"), (10000, "11")):
    line = msp.add_line((0, y), (100000, y))
    line.set_xdata("园林等高线", [(1002, "{"), (1000, "标高"), (1000, elevation), (1002, "}")])
msp.add_line((0, 20000, 3.5), (100000, 20000, 3.5))
msp.add_blockref("树", (5000, 5000))
doc.saveas(sys.argv[1])
