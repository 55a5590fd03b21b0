"""Writes the start drawing of turnaround.scr: `make_roads.py OUT.dxf`.

A plain line from (0, 0) to (0, -50); a road centre line (a polyline carrying the record "道路中心线" with a
total width of 16 and carriageways of 3.5 on the left and 4.5 on the right) from (100, 0) to (100, -50); an arc
about (200, -50) of radius 50 from (250, -50) to (200, 0).
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.appids.add("道路中心线")
msp = doc.modelspace()
msp.add_line((0, 0), (0, -50))
road = msp.add_lwpolyline([(100, 0), (100, -50)])
record = []
for key, value in (("道路总宽度", "16"), ("道路左车道宽", "3.5"), ("道路右车道宽", "4.5")):
    record += [(1002, "{"), (1000, key), (1000, value), (1002, "}")]
road.set_xdata("道路中心线", record)
msp.add_arc((200, -50), 50, 0, 90)
doc.saveas(sys.argv[1])
