"""Writes the start drawing of terrain.scr: `make_terrain.py OUT.dxf`.

- On 地形, contour lines from x 0 to 100 at their own Z: y 0 (Z 100), y 10 (Z 110), y 20 (Z 120).
- On 0, a line at y 30 (Z 0), gathered by hand as 130.
- On 草图, lines from x 0 to 100 at y 40, 45, 50, 55 (Z 0), for the intercept line.
- Trees (a block of a circle of radius 1) on 乔木 at (20,3), (30,12), (40,32); on 灌木 at (50,150), (80,180),
  (300,300).
- On HomeDTM two faces over x 0..100, y 100..200, on the plane z = 0.1 x + 0.2 (y − 100); the second a quad
  (its fourth vertex ignored).
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
for name in ("地形", "草图", "乔木", "灌木", "HomeDTM"):
    doc.layers.add(name)
doc.blocks.new("树").add_circle((0, 0), 1)
msp = doc.modelspace()
for y, z in ((0, 100), (10, 110), (20, 120)):
    msp.add_line((0, y, z), (100, y, z), dxfattribs={"layer": "地形"})
msp.add_line((0, 30), (100, 30))
for y in (40, 45, 50, 55):
    msp.add_line((0, y), (100, y), dxfattribs={"layer": "草图"})
for layer, points in (("乔木", ((20, 3), (30, 12), (40, 32))), ("灌木", ((50, 150), (80, 180), (300, 300)))):
    for x, y in points:
        msp.add_blockref("树", (x, y), dxfattribs={"layer": layer})
msp.add_3dface([(0, 100, 0), (100, 100, 10), (0, 200, 20)], dxfattribs={"layer": "HomeDTM"})
msp.add_3dface([(100, 100, 10), (100, 200, 30), (0, 200, 20), (-50, 150, 99)], dxfattribs={"layer": "HomeDTM"})
doc.saveas(sys.argv[1])
