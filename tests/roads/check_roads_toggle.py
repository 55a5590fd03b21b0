# The centre line is hidden; its edges keep their visibility.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, pieces_of  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
assert len(roads) == 1
assert roads[0]["entity"].dxf.invisible == 1
for edge in pieces_of(doc, roads[0]).values():
    assert edge.dxf.invisible == 0
print("ok")
