#!/usr/bin/python3
"""LEGALDRAWROLE on the default sheet (360 x 270, sx = sy = 1): the map of the 1100 x 400 area at
k = min(258 / 1100, 256 / 400) in the map window centred at (133, 147), the borders, the frame drawings, the
project name, the numbers of plots 1 and 2 (the plots wholly inside the boundary) and their table rows; the work
file beside the sheet; the current drawing keeps only what it had. The red label that the drawing draws over a
green fill (make_labelled_plots.py) is drawn over it in the work file and in the sheet's map, whose picture shows
it."""
import os
import sys
from pathlib import Path

import ezdxf
from ezdxf import reorder

from land_tables import drawing, expect

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from picture_pixels import picture  # noqa: E402

run, korvelcad = sys.argv[1], sys.argv[2]
folder = os.path.dirname(os.path.dirname(run))
sheet = ezdxf.readfile(os.path.join(folder, "区块图则.dxf"))
expect(not sheet.audit().has_errors, "sheet audit")
work = ezdxf.readfile(os.path.join(folder, "区块图则block.dxf"))
expect(not work.audit().has_errors, "work file audit")
base = work.header["$INSBASE"]
expect(abs(base[0] - 450) < 1e-9 and abs(base[1] - 100) < 1e-9, "work file base %s" % (base,))
msp = sheet.modelspace()

inserts = {i.dxf.name: i for i in msp.query("INSERT")}
k = 258 / 1100
for name, at, sx, sy in (("区块图则", (133, 147), k, k), ("地块图签栏", (5, 5), 1, 1), ("地块图则栏", (365, 19), 1, 1)):
    expect(name in inserts, "no reference of %s: %s" % (name, list(inserts)))
    ref = inserts[name]
    expect(abs(ref.dxf.insert[0] - at[0]) < 1e-9 and abs(ref.dxf.insert[1] - at[1]) < 1e-9, "%s at %s" % (name, ref.dxf.insert))
    expect(abs(ref.dxf.xscale - sx) < 1e-9 and abs(ref.dxf.yscale - sy) < 1e-9, "%s scale" % name)

frames = sorted((round(p.dxf.const_width, 6), [tuple(round(c, 6) for c in v[:2]) for v in p.get_points()])
                for p in msp.query("LWPOLYLINE"))
expect(frames == [(0.0, [(0, 0), (370, 0), (370, 280), (0, 280)]), (1.2, [(5, 5), (365, 5), (365, 275), (5, 275)])],
       "borders %s" % frames)

texts = {}
for t in msp.query("TEXT"):
    texts.setdefault(t.dxf.text, []).append((round(t.dxf.align_point[0], 6), round(t.dxf.align_point[1], 6), round(t.dxf.height, 6)))
expect(sorted(texts["滨江片区"]) == [(248, 10, 4), (264, 262, 5.5)], "project name %s" % texts.get("滨江片区"))
for cell, at in (("1", (347, 252.25, 3)), ("2", (347, 247.75, 3)), ("1", (264, 168.25, 3)), ("R21", (275, 168.25, 3)),
                 ("2.0000", (282, 168.25, 3)), ("1.5", (291, 168.25, 3)), ("30", (299, 168.25, 3)),
                 ("24", (307, 168.25, 3)), ("35", (315, 168.25, 3)), ("2", (264, 163.75, 3)), ("C12", (275, 163.75, 3)),
                 ("1.0000", (282, 163.75, 3))):
    expect(at in texts.get(cell, []), "%r at %s, found %s" % (cell, at, texts.get(cell)))
expect("G1" not in texts, "a plot crossing out of the boundary was tabulated")
lines = sorted(round(l.dxf.start[1], 6) for l in msp.query("LINE") if abs(l.dxf.start[0] - 263) < 1e-9 and abs(l.dxf.end[0] - 365) < 1e-9)
expect(lines == sorted(172 - 5 * j for j in range(23)), "ruled lines %s" % lines)

work_msp = work.modelspace()
drawn = [e.dxftype() for e in reorder.ascending(work_msp.query("HATCH TEXT"), work_msp.get_redraw_order())]
expect(drawn == ["HATCH", "TEXT"], "the work file draws %s" % drawn)
drawn = [e.dxftype() for e in sheet.blocks.get("区块图则").query("HATCH TEXT")]
expect(drawn == ["HATCH", "TEXT"], "the sheet's map draws %s" % drawn)
shown = picture(korvelcad, os.path.join(folder, "区块图则.dxf"), run)
red = shown.count(lambda rgb: rgb[0] > 160 and rgb[1] < 96 and rgb[2] < 96)
expect(red > 20, "the sheet's picture shows %d pixels of the red label" % red)

doc = drawing(run)
kept = sorted(e.dxftype() for e in doc.modelspace())
expect(kept == ["HATCH"] + ["LWPOLYLINE"] * 8 + ["TEXT"], "the drawing after the command: %s" % kept)
print("ok")
