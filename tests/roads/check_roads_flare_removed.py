# A double flare removed side by side: the corner piece is again the quarter arc of radius 18 between (170, 12)
# and (188, 30), both edges end there again, and the mark says "否".
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, near, pieces_of, records, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
piece = next(r for r in roads if r["record"].get("中心线中切角标记") is not None)
corner = pieces_of(doc, piece)["道路左车道句柄"]
points = corner.get_points("xyb")
assert len(points) == 2, points
ends = sorted((round(x, 6), round(y, 6)) for x, y, _ in points)
assert ends == [(170, 12), (188, 30)], ends
# The same arc, whichever way it runs: a quarter circle round (170, 30).
start, end = points
assert abs(abs(start[2]) - math.tan(math.pi / 8)) < 1e-6, points
assert (start[2] > 0) == (start[0] < end[0]), points
assert records(corner, "车人道线")["道路喇叭口"] == "否"
segments = [r for r in roads if r is not piece]
a = next(r for r in segments if near(span(r["entity"])[1], (0, 0)))
b = next(r for r in segments if r is not a)
for road, expected in ((a, [(0, 12), (170, 12)]), (b, [(188, 30), (188, 200)])):
    edge = pieces_of(doc, road)["道路左车道句柄"]
    assert sorted(tuple(round(c, 6) for c in p) for p in span(edge)) == expected, span(edge)
print("ok")
