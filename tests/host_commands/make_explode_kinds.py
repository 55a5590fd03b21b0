"""Writes a drawing for the EXPLODE script: the block "ANNO" holds a dimension from (0,0) to (10,0) whose line runs at
y 5 (with the block that draws it), a leader from (20,20) to (25,25), a trace from (30,0) to (34,2) and a multileader
pointing at (40,0); three references show it, moved to (100,50), turned 30° and scaled 2 at (200,0), and mirrored in
X at (300,0)."""
import sys

import ezdxf
from ezdxf.math import Vec2
from ezdxf.render import mleader

doc = ezdxf.new("R2010", setup=True)
anno = doc.blocks.new(name="ANNO")
anno.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0), dimstyle="EZDXF").render()
anno.add_leader([(20, 20), (25, 25)])
anno.add_trace([(30, 0), (34, 0), (30, 2), (34, 2)])
label = anno.add_multileader_mtext("Standard")
label.set_content("绿地", char_height=1)
label.add_leader_line(mleader.ConnectionSide.left, [Vec2(40, 0)])
label.build(insert=Vec2(45, 5))
msp = doc.modelspace()
msp.add_blockref("ANNO", (100, 50))
msp.add_blockref("ANNO", (200, 0), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2, "rotation": 30})
msp.add_blockref("ANNO", (300, 0), dxfattribs={"xscale": -1})
doc.saveas(sys.argv[1])
