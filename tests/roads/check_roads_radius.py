# MODIFYROADRADIUS 25 on the inner carriageway corner of a bend at (200, 0): the carriageway edges (y 12 and
# x 188, meeting at (188, 12)) now end at the tangent points (163, 12) and (188, 37), and the corner piece is
# the quarter arc between them, turning left. Everything else keeps its place.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, near, pieces_of, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
piece = next(r for r in roads if r["record"].get("中心线中切角标记") is not None)
edges = pieces_of(doc, piece)
inner = edges["道路左车道句柄"]
(p0x, p0y, b0), (p1x, p1y, _) = inner.get_points("xyb")
assert near((p0x, p0y), (163, 12)) and near((p1x, p1y), (188, 37)), inner.get_points("xyb")
assert abs(b0 - math.tan(math.pi / 8)) < 1e-6, b0
outer = edges["道路右车道句柄"]
assert [tuple(round(c, 6) for c in p) for p in span(outer)] == [(194, -12), (212, 6)], span(outer)
ends = set()
for e in doc.modelspace().query("LWPOLYLINE"):
    if e.dxf.layer == "道路车道线" and e is not inner:
        ends.update(tuple(round(c, 6) for c in p) for p in span(e))
assert (163, 12) in ends and (188, 37) in ends, sorted(ends)
assert (170, 12) not in ends and (188, 30) not in ends, sorted(ends)
print("ok")
