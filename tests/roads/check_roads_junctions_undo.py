# After 放弃 the drawing holds the 支路 alone: its centre line and four edges, whole, each visible, with the
# records it had; nothing of the crossing road, its split or its junction pieces is left.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
lines = sorted((e.dxf.layer, tuple(round(c, 6) for p in span(e) for c in p), e.dxf.invisible)
               for e in doc.modelspace().query("LWPOLYLINE"))
assert lines == [("道路中心线", (0, 0, 300, 0), 0), ("道路人行道线", (0, -15, 300, -15), 0),
                 ("道路人行道线", (0, 15, 300, 15), 0), ("道路车道线", (0, -12, 300, -12), 0),
                 ("道路车道线", (0, 12, 300, 12), 0)], lines
assert len(roads) == 1
record = roads[0]["record"]
assert "下段道路句柄" not in record or record["下段道路句柄"] in ("", None), record
print("ok")
