"""Writes the start drawing of pattern_fill.scr: `make_fills.py OUT.dxf`.

On 铺装: a closed 10 × 10 square at (0,0) with a circle of radius 2 at (5,5) inside; a closed 10 × 10 square at
(20,0); a closed 8 × 8 square at (40,0). On 草坪 a lawn strip in millimetres, 10 m along a spline edge through
five fit points and 1.5 m deep, closed by a polyline, at (20000,20000) and at survey coordinates (3.5e9,5e8). On 0
a line from (100,100) to (110,110), no fill boundary.
"""
import sys

import ezdxf

doc = ezdxf.new("R2013")
doc.layers.add("铺装")
doc.layers.add("草坪")
msp = doc.modelspace()
for x, side in ((0, 10), (20, 10), (40, 8)):
    msp.add_lwpolyline([(x, 0), (x + side, 0), (x + side, side), (x, side)], close=True, dxfattribs={"layer": "铺装"})
msp.add_circle((5, 5), 2, dxfattribs={"layer": "铺装"})
for x, y in ((20000, 20000), (3.5e9, 5e8)):
    edge = [(0, 0), (2500, 600), (5000, -300), (7500, 500), (10000, 0)]
    msp.add_spline(fit_points=[(x + dx, y + dy) for dx, dy in edge], dxfattribs={"layer": "草坪"})
    sides = [(0, 0), (0, -1500), (10000, -1500), (10000, 0)]
    msp.add_lwpolyline([(x + dx, y + dy) for dx, dy in sides], dxfattribs={"layer": "草坪"})
msp.add_line((100, 100), (110, 110))
doc.saveas(sys.argv[1])
