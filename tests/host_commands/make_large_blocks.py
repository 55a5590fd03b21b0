"""Writes a drawing of three blocks that show more pieces than a search through a reference may take, each
referenced once: "MAP", a surveyor's base map kept as one block, 150,000 short lines from (2i, 2j) to
(2i + 1, 2j + 1) in 500 columns and 300 rows, row by row, referenced at the origin; "B20", the top of
blocks that each insert the one below twice, at (0, 0) and at (1, 0), down to "B0", a line from (0, 0) to
(1, 1), as a damaged drawing may hold them (2^20 copies of the line), referenced at (0, 1000); and "FINE",
150,000 short upright lines 0.01 apart, from (0.01k, 0) to (0.01k, 1), referenced at (0, 2000)."""
import sys

import ezdxf

doc = ezdxf.new("R2010")
base_map = doc.blocks.new(name="MAP")
for j in range(300):
    for i in range(500):
        base_map.add_line((2 * i, 2 * j), (2 * i + 1, 2 * j + 1))
below = doc.blocks.new(name="B0")
below.add_line((0, 0), (1, 1))
for level in range(1, 21):
    block = doc.blocks.new(name=f"B{level}")
    block.add_blockref(below.name, (0, 0))
    block.add_blockref(below.name, (1, 0))
    below = block
fine = doc.blocks.new(name="FINE")
for k in range(150000):
    fine.add_line((0.01 * k, 0), (0.01 * k, 1))
doc.modelspace().add_blockref("MAP", (0, 0))
doc.modelspace().add_blockref(below.name, (0, 1000))
doc.modelspace().add_blockref("FINE", (0, 2000))
doc.saveas(sys.argv[1])
