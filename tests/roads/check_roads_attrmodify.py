# ROADATTRMODIFY on a 支路 and on a plain line: the road keeps its grade (found in the city grades), takes the
# total width "30" as typed, and keeps its edges; the line is replaced by a centre-line polyline with only a
# grade and a width.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, pieces_of, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
assert len(roads) == 3, roads
road = next(r for r in roads if span(r["entity"])[0][1] == 0)
assert road["record"]["道路等级"] == "支路" and road["record"]["道路总宽度"] == "30", road["record"]
assert road["record"]["道路左车道宽"] == "12.000", road["record"]
assert len(pieces_of(doc, road)) == 4
lane = next(r for r in roads if span(r["entity"])[0][1] == -60)
assert lane["record"]["道路等级"] == "宅间小路", lane["record"]
line = next(r for r in roads if span(r["entity"])[0][1] == 60)
e = line["entity"]
assert [tuple(p) for p in e.get_points("xyb")] == [(0, 60, 0), (100, 60, 0)], e.get_points("xyb")
assert e.dxf.layer == "道路中心线" and e.dxf.linetype == "CENTER2", (e.dxf.layer, e.dxf.linetype)
assert abs(e.dxf.ltscale - 7.0) < 1e-9, e.dxf.ltscale
assert line["record"] == {"道路等级": "二级公路", "道路总宽度": "20"}, line["record"]
assert len(doc.modelspace().query("LINE")) == 0
print("ok")
