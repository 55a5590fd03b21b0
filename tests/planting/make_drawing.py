"""Writes a start drawing for a planting script: `make_drawing.py OUT.dxf millimetre|metre`.

Both carry the drawing-scale record (scale 1000, text height 5) with the unit flag set for millimetres and clear
for metres; both hold a line from (0,0) to (20000,0) for the hedge to replace (20 in the metre drawing) and a
circle that no planting command touches.
"""
import sys

import ezdxf

out, unit = sys.argv[1], sys.argv[2]
doc = ezdxf.new("R2013")
msp = doc.modelspace()
length = 20000 if unit == "millimetre" else 20
msp.add_line((0, 0), (length, 0))
msp.add_circle((0, -length / 2), length / 10)
records = doc.rootdict.add_new_dict("系统初始化")
records.add_xrecord("比例字高").reset([(70, 1000), (40, 5.0), (70, 1 if unit == "millimetre" else 0)])
doc.saveas(out)
