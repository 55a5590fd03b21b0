"""Writes the start drawing of park_mm.scr: `make_mm_lot.py OUT.dxf`.

A millimetre drawing (the scale record "系统初始化"/"比例字高" = 1000, 5, 1) holding a closed 20000 x 30000
rectangle from the origin.
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.rootdict.add_new_dict("系统初始化").add_xrecord("比例字高").reset([(70, 1000), (40, 5.0), (70, 1)])
doc.modelspace().add_lwpolyline([(0, 0), (20000, 0), (20000, 30000), (0, 30000)], close=True)
doc.saveas(sys.argv[1])
