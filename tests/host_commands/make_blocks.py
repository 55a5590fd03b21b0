"""Writes a drawing that defines the blocks the scripts insert: "亭" (a unit square) for the INSERT script, and for
the TRIM script "TREE" (a circle of radius 1000 centred 1000 to the right of the base point, with a level and an
upright diameter), "RING" (the circle of radius 1 about the base point, as a closed polyline of two half circles),
"ARCH" (a heavy polyline whose bulge makes the half circle below (-1,0)-(1,0)), "AXIS" (a construction line
through (0,0) and (1,1)), "BEAM" (a reference at (0,0) to "SHAFT", a ray from (0,0) up) and "BAR" (a line from
(10,0) to (20,0))."""
import sys

import ezdxf

doc = ezdxf.new("R2010")
block = doc.blocks.new(name="亭")
block.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)], close=True)
tree = doc.blocks.new(name="TREE")
tree.add_circle((1000, 0), 1000)
tree.add_line((0, 0), (2000, 0))
tree.add_line((1000, -1000), (1000, 1000))
doc.blocks.new(name="RING").add_lwpolyline([(1, 0, 1), (-1, 0, 1)], format="xyb", close=True)
doc.blocks.new(name="ARCH").add_polyline2d([(-1, 0, 1), (1, 0, 0)], format="xyb")
doc.blocks.new(name="AXIS").add_xline((0, 0), (1, 1))
doc.blocks.new(name="SHAFT").add_ray((0, 0), (0, 1))
doc.blocks.new(name="BEAM").add_blockref("SHAFT", (0, 0))
doc.blocks.new(name="BAR").add_line((10, 0), (20, 0))
doc.saveas(sys.argv[1])
