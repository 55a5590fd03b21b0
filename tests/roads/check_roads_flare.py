# A flare (A 20, B 10, C 5) on the inner carriageway edge along y 12 of a bend whose corner arc of radius 18
# runs from (170, 12) to (188, 30): the corner piece runs P (188, 30), Q (170, 17), R1 (150, 17), R2 (140, 12)
# with the arc of radius 18 from P to Q, turning right; the edge starts at R2; the piece is marked.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, near, pieces_of, records, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
piece = next(r for r in roads if r["record"].get("中心线中切角标记") is not None)
flare = pieces_of(doc, piece)["道路左车道句柄"]
points = flare.get_points("xyb")
assert [(round(x, 6), round(y, 6)) for x, y, _ in points] == [(188, 30), (170, 17), (150, 17), (140, 12)], points
half = math.hypot(18, 13) / 2
bulge = (18 - math.sqrt(18 ** 2 - half ** 2)) / half
assert abs(points[0][2] + bulge) < 1e-6 and all(b == 0 for _, _, b in points[1:]), points
assert records(flare, "车人道线")["道路喇叭口"] == "是", records(flare, "车人道线")
segments = [r for r in roads if r is not piece]
a = next(r for r in segments if near(span(r["entity"])[1], (0, 0)))
b = next(r for r in segments if r is not a)
edge_a = pieces_of(doc, a)["道路左车道句柄"]
assert sorted(tuple(round(c, 6) for c in p) for p in span(edge_a)) == [(0, 12), (140, 12)], span(edge_a)
# The second flare was taken back: the second segment's edge starts at the corner again.
edge_b = pieces_of(doc, b)["道路左车道句柄"]
assert sorted(tuple(round(c, 6) for c in p) for p in span(edge_b)) == [(188, 30), (188, 200)], span(edge_b)
print("ok")
