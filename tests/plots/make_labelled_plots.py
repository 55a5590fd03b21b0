#!/usr/bin/python3
"""Writes the drawing of make_land_plots.py (make_labelled_plots.py OUT.dxf) with a green fill over the square
(600, 20) to (700, 80), out of every plot, and a red label "绿地" on it: the label comes first in the file, and the
draw order puts the fill under it."""
import sys

import ezdxf

import make_land_plots

make_land_plots.main(sys.argv[1])
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
msp.add_text("绿地", dxfattribs={"height": 20, "color": 1, "insert": (610, 40)})
fill = msp.add_hatch(color=3)
fill.paths.add_polyline_path([(600, 20), (700, 20), (700, 80), (600, 80)])
msp.set_redraw_order({fill.dxf.handle: "1"})
doc.saveas(sys.argv[1])
