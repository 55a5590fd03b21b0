"""Writes a drawing as another program would, with the features KORVEL's
modules rely on: xdata, dictionaries, xrecords, groups, blocks with
attributes, hatches (one with a bulged island), objects of classes the host
does not model (declared in CLASSES), bulged and wide polylines, 2D polylines with vertex
xdata, splines, ellipses, mtext, Chinese texts and layer names."""
import sys

import ezdxf

doc = ezdxf.new("R2013")
msp = doc.modelspace()
doc.appids.new("道路中心线")
doc.layers.add("道路中心线", color=1)
doc.layers.add("绿化", color=3)

line = msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "道路中心线"})
line.set_xdata("道路中心线", [(1000, "等级"), (1000, "主干道"), (1040, 24.5), (1070, 3)])

lw = msp.add_lwpolyline([(0, 0, 1, 1, 0.5), (10, 0, 1, 1, 0), (10, 10, 0, 0, -1), (0, 10)],
                        format="xyseb", dxfattribs={"layer": "绿化"})
lw.closed = True

p2d = msp.add_polyline2d([(0, 20), (10, 20), (10, 30)])
for i, v in enumerate(p2d.vertices):
    v.set_xdata("道路中心线", [(1000, f"顶点{i}")])

msp.add_spline(fit_points=[(0, 40), (10, 45), (20, 40), (30, 50)])
msp.add_ellipse(center=(50, 50), major_axis=(20, 0), ratio=0.5, start_param=0.3, end_param=4.0)
msp.add_circle((60, 0), 5)
msp.add_arc((80, 0), 5, 30, 200)
msp.add_text("乔木 Tree", dxfattribs={"height": 2.5, "layer": "绿化"}).set_placement((0, 60))
msp.add_mtext("规划红线\\P第二行", dxfattribs={"char_height": 3}).set_location((30, 60))

block = doc.blocks.new("树木")
block.add_circle((0, 0), 2)
block.add_attdef("名称", (0, -3), dxfattribs={"height": 1})
ref = msp.add_blockref("树木", (70, 70))
ref.add_attrib("名称", "香樟", (70, 67))

hatch = msp.add_hatch(color=3)
hatch.paths.add_polyline_path([(0, 80), (20, 80), (20, 100), (0, 100)], is_closed=True)
hatch.paths.add_polyline_path([(5, 85), (10, 85), (10, 90), (5, 90)], is_closed=True)
# A loop of edges: three lines and a half circle over the top.
edged = msp.add_hatch(color=5)
edges = edged.paths.add_edge_path()
edges.add_line((40, 80), (60, 80))
edges.add_line((60, 80), (60, 100))
edges.add_arc((50, 100), 10, 0, 180)
edges.add_line((40, 100), (40, 80))

# An island round a circle of radius 10, outlined by two half-circle bulges:
# the fill is 40 x 30 less the disc, 1200 - 100 pi.
island = msp.add_hatch(color=4)
island.paths.add_polyline_path([(0, 110), (40, 110), (40, 140), (0, 140)], is_closed=True)
island.paths.add_polyline_path([(10, 125, 1), (30, 125, 1)], is_closed=True)

records = doc.rootdict.add_new_dict("系统初始化")
xrec = records.add_xrecord("比例字高")
xrec.reset([(70, 1000), (40, 5.0), (70, 0)])

group = doc.groups.new("道路组")
group.extend([line, lw])

doc.saveas(sys.argv[1])
