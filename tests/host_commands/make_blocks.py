"""Writes a drawing that defines the block "亭" (a unit square) for the INSERT script."""
import sys

import ezdxf

doc = ezdxf.new("R2010")
block = doc.blocks.new(name="亭")
block.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)], close=True)
doc.saveas(sys.argv[1])
