# A millimetre drawing: the widths in millimetres, a sharp bend, and the limits widened to an A3 sheet.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import check_road, load, near, pieces_of, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
segments = [r for r in roads if "中心线中切角标记" not in r["record"]]
corner = [r for r in roads if "中心线中切角标记" in r["record"]]
assert len(segments) == 2 and len(corner) == 1
for r in segments:
    check_road(doc, r, grade="主干路", total="80000.000", carriageway="32000.000", sidewalk="8000.000")
p0, p1 = span(corner[0]["entity"])
assert near(p0, (100000, 0)) and near(p1, (100000, 0)), (p0, p1)
edges = pieces_of(doc, corner[0])
expected = {
    "道路左车道句柄": (68000, 32000),
    "道路右车道句柄": (132000, -32000),
    "道路左人行道句柄": (60000, 40000),
    "道路右人行道句柄": (140000, -40000),
}
for key, point in expected.items():
    q0, q1 = span(edges[key])
    assert near(q0, point) and near(q1, point), (key, q0, q1)
limmax = doc.header["$LIMMAX"]
assert limmax[0] >= 420000 and limmax[1] >= 297000, limmax
print("ok")
