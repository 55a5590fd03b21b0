# The drawings the road scripts open: "mm", an empty millimetre drawing (its scale record's unit flag 1);
# "curves", a metre drawing of a quarter circle, a polyline with a clockwise arc of 60 degrees and a line;
# "edges2d", a metre drawing of a 2D polyline from (0, 0) to (100, 0) on layer "道路车道线" with linetype DASHED, and
# the same line 50 higher as a lightweight polyline and 100 higher as a 2D polyline, both written facing down;
# "lines", a metre drawing of a line, a polyline with an arc, a spline, a circle, a block reference and a road edge to
# convert;
# "crossing", a metre drawing of two lines crossing at (100, 0);
# "trees", a metre drawing of tree block references;
# "arcs", a metre drawing of a polyline of one arc from (200, 100) to (300, 100) dipping to (250, 90) (bulge 0.2,
# radius 130 about (250, 220)), the same arc 50 higher written facing down, and the line x 250 from y 80 to 200.
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import facing_down  # noqa: E402

kind, path = sys.argv[1], sys.argv[2]
doc = ezdxf.new("R2010")
msp = doc.modelspace()
records = doc.rootdict.add_new_dict("系统初始化")
records.add_xrecord("比例字高").reset([(70, 1000), (70, 5), (70, 1 if kind == "mm" else 0)])
if kind == "lines":
    msp.add_line((0, 0), (100, 0))
    # Straight from (0, 100) to (100, 100), then a half circle (bulge 1) to (100, 200).
    msp.add_lwpolyline([(0, 100, 0, 0, 0), (100, 100, 0, 0, 1), (100, 200, 0, 0, 0)], format="xyseb")
    msp.add_spline_control_frame([(300, 0), (350, 40), (400, 0), (450, 40)])
    msp.add_circle((600, 0), 10)
    doc.blocks.new("井盖").add_circle((0, 0), 1)
    msp.add_blockref("井盖", (700, 0))
    edge = msp.add_line((0, -50), (100, -50))
    doc.appids.new("车人道线")
    edge.set_xdata("车人道线", [(1002, "{"), (1000, "道路中心线句柄"), (1000, "1"), (1002, "}")])
if kind == "crossing":
    msp.add_line((0, 0), (300, 0))
    msp.add_line((100, -100), (100, 100))
if kind == "curves":
    # A quarter circle of radius 100 about the origin (counter-clockwise from 0 to 90 degrees).
    msp.add_arc((0, 0), 100, 0, 90)
    # Straight from (200, 0) to (300, 0), then 60 degrees clockwise of radius 50 about (300, -50).
    msp.add_lwpolyline([(200, 0, 0, 0, 0), (300, 0, 0, 0, -0.2679491924311227), (343.30127018922195, -25, 0, 0, 0)],
                       format="xyseb")
    msp.add_line((0, -100), (100, -100))
if kind == "edges2d":
    doc.layers.add("道路车道线", color=2)
    msp.add_polyline2d([(0, 0), (100, 0)], dxfattribs={"layer": "道路车道线", "linetype": "DASHED"})
    facing_down(msp, [(0, 50, 0), (100, 50, 0)])
    msp.add_polyline2d([(0, 100), (-100, 100)], dxfattribs={"extrusion": (0, 0, -1)})
if kind == "trees":
    # Planted trees: the block 旧树 (a crown of radius 2 about its base point, extents diagonal 4 x sqrt 2) at
    # 0,0 at scale 1, at 20,0 at scale 2 and at 40,0 at scale 1 turned 30 degrees on the layer 树; the block
    # 灌木 (radius 1) at 60,0; 旧树 mirrored in X at 80,0 and in Y at 100,0, and at 120,0 on the locked layer 古树.
    doc.blocks.new("旧树").add_circle((0, 0), 2)
    doc.blocks.new("灌木").add_circle((0, 0), 1)
    doc.layers.add("树")
    doc.layers.add("古树").lock()
    msp.add_blockref("旧树", (0, 0))
    msp.add_blockref("旧树", (20, 0), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})
    msp.add_blockref("旧树", (40, 0), dxfattribs={"rotation": 30, "layer": "树"})
    msp.add_blockref("灌木", (60, 0))
    msp.add_blockref("旧树", (80, 0), dxfattribs={"xscale": -1})
    msp.add_blockref("旧树", (100, 0), dxfattribs={"yscale": -1})
    msp.add_blockref("旧树", (120, 0), dxfattribs={"layer": "古树"})
if kind == "arcs":
    msp.add_lwpolyline([(200, 100, 0.2), (300, 100, 0)], format="xyb")
    facing_down(msp, [(200, 150, 0.2), (300, 150, 0)])
    msp.add_line((250, 80), (250, 200))
doc.saveas(path)
