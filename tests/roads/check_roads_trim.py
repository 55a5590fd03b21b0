# ROADTRIM by two points through a 支路 at x 60 and by a picked reference line at x 30; the drawing's arc and its
# copy facing down, by the line x 250, keep their parts left of it: the half of the arc from (200, 100) to (250, 90),
# alike in the world.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
sys.path.insert(0, __file__.rsplit("/", 2)[0])
from road_records import load, pieces_of, span  # noqa: E402
from korvel_run import world_xyb  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
(road,) = roads
assert [tuple(round(c, 6) for c in p) for p in span(road["entity"])] == [(0, 0), (60, 0)]
for key, edge in pieces_of(doc, road).items():
    xs = sorted(round(p[0], 4) for p in span(edge))
    assert xs == ([0, 100] if "人行道" in key else [0, 60]), (key, xs)
assert road["record"]["道路等级"] == "支路" and road["record"]["道路总宽度"] == "30.000", road["record"]
# The temporary cutter is gone; the reference lines keep their length; the circle is untouched.
lines = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))
               for e in doc.modelspace().query("LINE"))
assert lines == [(30, 150, 30, 250), (30, 200, 100, 200), (250, 80, 250, 200)], lines
half = [(200, 100, round(math.tan(math.asin(50 / 130) / 4), 6)), (250, 90, 0)]
(arc,) = [e for e in doc.modelspace().query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, 0, 1)) and e[0][0] == 200]
assert world_xyb(arc) == half, world_xyb(arc)
(arc_down,) = [e for e in doc.modelspace().query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, 0, -1))]
assert world_xyb(arc_down) == [(x, y + 50, b) for x, y, b in half], world_xyb(arc_down)
(circle,) = doc.modelspace().query("CIRCLE")
assert circle.dxf.radius == 5
print("ok")
