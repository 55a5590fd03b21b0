# Nothing was drawn: no road, no edge, no line at all.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
assert roads == [] and len(doc.modelspace()) == 0, [e.dxftype() for e in doc.modelspace()]
print("ok")
