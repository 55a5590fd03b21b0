# ROADTRIM by two points through a 支路 at x 60 and by a picked reference line at x 30.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, pieces_of, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
(road,) = roads
assert [tuple(round(c, 6) for c in p) for p in span(road["entity"])] == [(0, 0), (60, 0)]
for key, edge in pieces_of(doc, road).items():
    xs = sorted(round(p[0], 4) for p in span(edge))
    assert xs == ([0, 100] if "人行道" in key else [0, 60]), (key, xs)
assert road["record"]["道路等级"] == "支路" and road["record"]["道路总宽度"] == "30.000", road["record"]
# The temporary cutter is gone; the reference line keeps its length; the circle is untouched.
lines = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.end.x, 6), round(e.dxf.end.y, 6))
               for e in doc.modelspace().query("LINE"))
assert lines == [(30, 150, 30, 250), (30, 200, 100, 200)], lines
(circle,) = doc.modelspace().query("CIRCLE")
assert circle.dxf.radius == 5
print("ok")
