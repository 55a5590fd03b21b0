# A lay-by (L1 3, L2 5, L3 3, W 2) from x 50 in both right edges of a 支路 along x (carriageway y -12, sidewalk
# y -15), recessed outward by W; the one at 120 was taken back.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, pieces_of  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
(road,) = roads
edges = pieces_of(doc, road)
for key, y in (("道路右车道句柄", -12), ("道路右人行道句柄", -15)):
    points = sorted((round(x, 6), round(py, 6)) for x, py in edges[key].get_points("xy"))
    assert points == [(0, y), (50, y), (53, y - 2), (58, y - 2), (61, y), (200, y)], (key, points)
for key in ("道路左车道句柄", "道路左人行道句柄"):
    assert len(edges[key].get_points("xy")) == 2, key
print("ok")
