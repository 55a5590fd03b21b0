"""Writes a Chinese drawing as desktop programs wrote them before 2007 and
many still do: texts in GBK, $DWGCODEPAGE ANSI_936.

make_gbk.py RELEASE OUT.dxf   (R2000, or R2013 for a file whose text is not
                               the UTF-8 its release calls for)"""
import sys

import ezdxf

doc = ezdxf.new(sys.argv[1])
# The encoding ezdxf records as ANSI_936 in the header when it saves.
doc.encoding = "gbk"
msp = doc.modelspace()
doc.appids.new("植物表")
doc.layers.add("绿化树", color=3)

block = doc.blocks.new("乔木图例")
block.add_circle((0, 0), 2)
block.add_attdef("名称", (0, -3), dxfattribs={"height": 1})

text = msp.add_text("香樟 乔木", dxfattribs={"height": 2.5, "layer": "绿化树"})
text.set_placement((0, 0))
text.set_xdata("植物表", [(1000, "胸径12厘米"), (1040, 12.0)])
msp.add_mtext("种植说明\\P土球直径≥60厘米", dxfattribs={"layer": "绿化树"}).set_location((0, 10))
ref = msp.add_blockref("乔木图例", (20, 0), dxfattribs={"layer": "绿化树"})
ref.add_attrib("名称", "银杏", (20, -3))

doc.saveas(sys.argv[2], encoding="cp936")
