"""Writes a drawing of the kinds the host keeps as their file's groups beside a line, twice: a line from (0, dy)
to (100, dy), a dimension of it 15 below (drawn by its block: the dimension line, extension lines, arrowheads and
its text), a leader from (30, dy + 30) down to (50, dy + 5) and a multileader from (60, dy + 40) to its text at
(70, dy + 45), for dy 0 and 200; and a circle about (500, 500) that no selection of the script takes."""
import sys

import ezdxf
from ezdxf.math import Vec2
from ezdxf.render import mleader

doc = ezdxf.new("R2010", setup=True)
space = doc.modelspace()
for dy in (0, 200):
    space.add_line((0, dy), (100, dy))
    space.add_linear_dim(base=(50, dy - 15), p1=(0, dy), p2=(100, dy)).render()
    space.add_leader([(30, dy + 30), (50, dy + 5)])
    label = space.add_multileader_mtext("Standard")
    label.set_content("种植池", char_height=2.5)
    label.add_leader_line(mleader.ConnectionSide.left, [Vec2(60, dy + 40)])
    label.build(insert=Vec2(70, dy + 45))
space.add_circle((500, 500), 10)
doc.saveas(sys.argv[1])
