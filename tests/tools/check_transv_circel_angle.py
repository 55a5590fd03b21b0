"""TRANSVCIRCELANGLE: the chamfer line is an arc of radius 3 about (3,3) from 180 to 270 degrees and the upright
edge runs from (0,3); the arc is the chord (50,0)-(55,5); the lawn's cut corner is a quarter arc, and so is the one
of the drawing's lawn facing down, 30 higher in the world."""
import math
import sys

from edit_check import near, read_drawing, world_xyb

run = sys.argv[1]
doc = read_drawing(run)
msp = doc.modelspace()


lines = [(l.dxf.start, l.dxf.end) for l in msp.query("LINE")]
assert len(lines) == 3, lines
assert near(lines[0][0], (10, 0)) and near(lines[0][1], (3, 0)), lines
assert near(lines[1][0], (0, 3)) and near(lines[1][1], (0, 10)), lines
assert near(lines[2][0], (50, 0)) and near(lines[2][1], (55, 5)), lines

arcs = list(msp.query("ARC"))
assert len(arcs) == 1
arc = arcs[0]
# The normals are turned by the quarter-turn constant 1.5707963, a little short of a right angle.
assert near(arc.dxf.center, (3, 3), 1e-6) and abs(arc.dxf.radius - 3) < 1e-6, (arc.dxf.center, arc.dxf.radius)
assert abs(arc.dxf.start_angle - 180) < 1e-5 and abs(arc.dxf.end_angle - 270) < 1e-5

quarter = round(math.tan(math.pi / 8), 6)
rounded = [(100, 0, 0), (110, 0, 0), (110, 7, quarter), (107, 10, 0), (100, 10, 0)]
facing_down, lawn = msp.query("LWPOLYLINE")
assert world_xyb(lawn) == rounded, world_xyb(lawn)
assert facing_down.dxf.extrusion == (0, 0, -1), facing_down.dxf.extrusion
assert world_xyb(facing_down) == [(x, y + 30, b) for x, y, b in rounded], world_xyb(facing_down)
assert lawn.closed and facing_down.closed
print("transv_circel_angle ok")
