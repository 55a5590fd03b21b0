# The starting drawings of the scripts of the block, draw-order, Z, width, part-save, outline, offset and corner
# tools, by script name (make_drawing.py writes them).
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import facing_down  # noqa: E402


def outline(doc, msp):
    doc.layers.add("园路", color=3)
    # An L-shaped garden path 2 wide, a tapered edging strip, a path with an arc, and a plain line.
    msp.add_lwpolyline([(0, 0, 2, 2), (10, 0, 2, 2), (10, 10, 2, 2)], format="xyse",
                       dxfattribs={"layer": "园路", "color": 3, "linetype": "DASHED", "lineweight": 35})
    msp.add_lwpolyline([(0, 20, 2, 0), (10, 20, 0, 0)], format="xyse")
    msp.add_lwpolyline([(0, 40, 0), (10, 40, 1), (20, 40, 0)], format="xyb", dxfattribs={"const_width": 1})
    msp.add_line((30, 20), (40, 20))
    msp.add_polyline3d([(0, 60, 0), (10, 60, 5)])


def offsets(doc, msp):
    doc.layers.add("道路", color=1).lock()
    doc.layers.add("绿带", color=3)
    doc.layers.add("边线", color=5)
    msp.add_line((0, 0, 5), (10, 0, 5), dxfattribs={"layer": "道路", "color": 2, "lineweight": 50})
    msp.add_lwpolyline([(0, 60), (10, 60), (10, 70)], dxfattribs={"layer": "绿带"})
    msp.add_line((0, 30), (10, 30), dxfattribs={"layer": "绿带"})
    msp.add_line((0, 40), (10, 40), dxfattribs={"layer": "边线"})
    msp.add_line((50, 0), (50, 10), dxfattribs={"layer": "边线"})


def blocks(doc, msp):
    tree = doc.blocks.new("TREE")
    tree.add_circle((0, 0), 1)
    tree.add_line((-1, 0), (1, 0))
    doc.layers.add("乔木", color=3)
    doc.layers.add("小品", color=6)
    msp.add_blockref("TREE", (0, 0), dxfattribs={"layer": "乔木"})
    doc.appids.new("苗木")
    msp.add_blockref("TREE", (10, 0), dxfattribs={"layer": "乔木"}).set_xdata("苗木", [(1000, "银杏"), (1040, 12.5)])
    msp.add_blockref("TREE", (20, 0), dxfattribs={"layer": "乔木", "xscale": 2, "yscale": 3})
    msp.add_line((0, -20), (10, -20))
    msp.add_circle((50, 50), 2, dxfattribs={"layer": "小品"})
    msp.add_line((48, 50), (52, 50), dxfattribs={"layer": "乔木"})
    msp.add_lwpolyline([(60, 0), (62, 0), (62, 2), (60, 2)], close=True)
    # A tree whose "N" tells a mirror from a turn, mirrored in X at (0,80) and in Y at (10,80), and one on a locked
    # layer at (20,80).
    north = doc.blocks.new("NTREE")
    north.add_circle((0, 0), 1)
    north.add_lwpolyline([(-0.4, -0.5), (-0.4, 0.5), (0.4, -0.5), (0.4, 0.5)])
    doc.layers.add("古树").lock()
    msp.add_blockref("NTREE", (0, 80), dxfattribs={"xscale": -1})
    msp.add_blockref("NTREE", (10, 80), dxfattribs={"yscale": -1})
    msp.add_blockref("NTREE", (20, 80), dxfattribs={"layer": "古树"})


def z_tools(doc, msp):
    tree = doc.blocks.new("TREE")
    tree.add_circle((0, 0), 1)
    msp.add_line((0, 0, 5), (10, 0, 5))
    msp.add_circle((20, 0, 3), 2)
    msp.add_polyline3d([(0, 10, 1), (10, 10, 2), (10, 20, 3)])
    msp.add_blockref("TREE", (30, 0, 4), dxfattribs={"rotation": 30, "xscale": 2})
    msp.add_text("园", height=2.5, dxfattribs={"insert": (40, 0, 2)})
    msp.add_lwpolyline([(0, 30), (10, 30)], dxfattribs={"elevation": 7})
    msp.add_lwpolyline([(0, 0), (5, 0)], dxfattribs={"elevation": 4, "extrusion": (0, -1, 0)})
    # Lying flat 7 below the ground, facing down.
    facing_down(msp, [(0, 35, 0), (10, 35, 0)], elevation=7)
    msp.add_spline(fit_points=[(0, 40, 1), (5, 45, 2), (10, 40, 3)])
    doc.layers.add("锁定").lock()
    msp.add_line((0, -10, 6), (10, -10, 6), dxfattribs={"layer": "锁定"})
    doc.layout("Layout1").add_line((0, 0, 3), (5, 0, 3))


def width_radius(doc, msp):
    doc.layers.add("绿篱", color=3)
    doc.layers.add("花坛", color=2)
    doc.appids.new("绿篱")
    hedge = msp.add_line((0, 0, 10), (10, 0, 10), dxfattribs={"layer": "绿篱", "color": 3})
    hedge.set_xdata("绿篱", [(1000, "小叶黄杨"), (1040, 0.6)])
    msp.add_arc((20, 0), 5, 0, 90)
    msp.add_circle((0, 20), 5, dxfattribs={"layer": "花坛", "color": 2})
    msp.add_lwpolyline([(0, 40), (10, 40), (20, 45)])
    msp.add_polyline3d([(0, 50, 0), (10, 50, 1)])
    msp.add_text("乔木", height=2.5, dxfattribs={"insert": (0, 60)})
    msp.add_mtext("灌木", dxfattribs={"insert": (0, 70), "char_height": 2.5})
    doc.layers.add("保留", color=4).lock()
    msp.add_line((0, -10), (10, -10), dxfattribs={"layer": "保留"})


def draw_order(doc, msp):
    for name in ("A", "B", "C"):
        doc.layers.add(name)
    for y, layer in ((0, "A"), (1, "B"), (2, "C"), (3, "A")):
        msp.add_line((0, y), (10, y), dxfattribs={"layer": layer})


def part_save(doc, msp):
    msp.add_line((-5, 5), (15, 5))
    msp.add_circle((5, 5), 1)
    msp.add_line((20, 20), (30, 20))
    # A red label over a green fill that comes after it in the file and that the draw order puts under it.
    msp.add_text("标签", dxfattribs={"height": 2, "color": 1, "insert": (42, 4)})
    fill = msp.add_hatch(color=3)
    fill.paths.add_polyline_path([(40, 0), (50, 0), (50, 10), (40, 10)])
    msp.set_redraw_order({fill.dxf.handle: "1"})


def clip_circle_angle(doc, msp):
    # A bed's outline, right, up, and an arc dipping to (15,157.5) on to (20,160); its copy 50 higher facing down.
    outline = [(0, 150, 0), (10, 150, 0), (10, 160, 0.5), (20, 160, 0)]
    msp.add_lwpolyline(outline, format="xyb")
    facing_down(msp, [(x, y + 50, b) for x, y, b in outline])


def transv_circel_angle(doc, msp):
    # A lawn with its top-right corner cut from (110,36) to (107,40), written facing down.
    facing_down(msp, [(100, 30, 0), (110, 30, 0), (110, 36, 0), (107, 40, 0), (100, 40, 0)], close=True)


MAKERS = {"outline_of_pline": outline, "line_offsets": offsets, "block_tools": blocks, "z_tools": z_tools,
          "width_radius": width_radius, "draw_order": draw_order, "part_save": part_save,
          "clip_circle_angle": clip_circle_angle, "transv_circel_angle": transv_circel_angle}
