"""Writes a drawing that defines the blocks the scripts insert: "亭" (a unit square) for the INSERT script, and
"TREE" (a circle of radius 1000 centred 1000 to the right of the base point, with a level and an upright
diameter) for the TRIM script."""
import sys

import ezdxf

doc = ezdxf.new("R2010")
block = doc.blocks.new(name="亭")
block.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)], close=True)
tree = doc.blocks.new(name="TREE")
tree.add_circle((1000, 0), 1000)
tree.add_line((0, 0), (2000, 0))
tree.add_line((1000, -1000), (1000, 1000))
doc.saveas(sys.argv[1])
