"""CLIPCIRCLEANGLE: the kerb lines end at the tangent points of an arc of radius 5 about (25,5); the bed's
corner is cut 4 and 6 from (30,50); the two path edges end at (80,0) and (90,10) and a quarter of radius 10 about
(80,10) joins them; the drawing's bed outline and its copy facing down have their corners rounded alike in the
world, each keeping its arc and its facing."""
import math
import sys

from edit_check import near, read_drawing, world_xyb

run = sys.argv[1]
doc = read_drawing(run)
msp = doc.modelspace()


def xyb(polyline):
    return [tuple(round(v, 6) for v in p) for p in polyline.get_points("xyb")]


lines = [(tuple(l.dxf.start)[:2], tuple(l.dxf.end)[:2]) for l in msp.query("LINE")]
assert len(lines) == 2, lines
assert near(lines[0][0], (25, 0)) and near(lines[0][1], (0, 0)), lines
assert near(lines[1][0], (30, 5)) and near(lines[1][1], (30, 30)), lines
arcs = list(msp.query("ARC"))
assert len(arcs) == 1
arc = arcs[0]
assert near(arc.dxf.center, (25, 5)) and abs(arc.dxf.radius - 5) < 1e-9
assert abs(arc.dxf.start_angle - 270) < 1e-6 and abs(arc.dxf.end_angle % 360) < 1e-6, (arc.dxf.start_angle, arc.dxf.end_angle)

polylines = {xyb(p)[0][:2]: p for p in msp.query("LWPOLYLINE")}
bed = polylines[(0.0, 50.0)]
assert xyb(bed) == [(0, 50, 0), (24, 50, 0), (30, 54, 0), (30, 80, 0)], xyb(bed)

quarter = round(math.tan(math.pi / 8), 6)
assert xyb(polylines[(60.0, 0.0)]) == [(60, 0, 0), (80, 0, 0)], xyb(polylines[(60.0, 0.0)])
assert xyb(polylines[(90.0, 10.0)]) == [(90, 10, 0), (90, 30, 0)], xyb(polylines[(90.0, 10.0)])
assert xyb(polylines[(80.0, 0.0)]) == [(80, 0, quarter), (90, 10, 0)], xyb(polylines[(80.0, 0.0)])
rounded = [(0, 150, 0), (8, 150, quarter), (10, 152, 0), (10, 160, 0.5), (20, 160, 0)]
assert world_xyb(polylines[(0.0, 150.0)]) == rounded, world_xyb(polylines[(0.0, 150.0)])
facing_down = polylines[(0.0, 200.0)]
assert facing_down.dxf.extrusion == (0, 0, -1), facing_down.dxf.extrusion
assert world_xyb(facing_down) == [(x, y + 50, b) for x, y, b in rounded], world_xyb(facing_down)
assert len(polylines) == 6
assert len(msp.query("CIRCLE")) == 1

with open(f"{run}/stdout.txt", encoding="utf-8") as f:
    out = f.read()
assert out.count("圆角半径太大!") == 1, out
assert "命令取消!" in out
print("clip_circle_angle ok")
