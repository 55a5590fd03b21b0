#!/usr/bin/python3
"""LEGALDRAWROLE cancelled at a corner and at its dialog leaves the drawing as it was (the six plots and two red
lines of make_land_plots.py, nothing else) and writes no sheet."""
import os
import sys

from land_tables import drawing, expect

run = sys.argv[1]
kept = sorted((e.dxftype(), e.dxf.layer) for e in drawing(run).modelspace())
expected = sorted([("LWPOLYLINE", "地块-" + code) for code in ("R21", "C12", "G1", "M1", "R1", "E1")] +
                  [("LWPOLYLINE", "规划红线")] * 2)
expect(kept == expected, "the drawing after the command: %s" % kept)
folder = os.path.dirname(os.path.dirname(run))
expect(not os.path.exists(os.path.join(folder, "未保存图则.dxf")), "a sheet was written")
expect(not os.path.exists(os.path.join(folder, "未保存图则block.dxf")), "a work file was written")
print("ok")
