# A lay-by added to both right edges of a 支路 and taken out again: every edge is back to its two ends.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, pieces_of  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
(road,) = roads
for key, edge in pieces_of(doc, road).items():
    points = sorted((round(x, 6), round(y, 6)) for x, y in edge.get_points("xy"))
    assert len(points) == 2 and [p[0] for p in points] == [0, 200], (key, points)
print("ok")
