# The road of the second run has the grade and widths remembered from the first.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import check_road, load  # noqa: E402

doc, roads = load(sys.argv[1] + "/remembered.dxf")
assert len(roads) == 1
check_road(doc, roads[0], grade="支路", total="30.000", carriageway="12.000", sidewalk="3.000")
print("ok")
