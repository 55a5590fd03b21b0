# Two segments drawn with a rounded bend: the centre line, carriageway and sidewalk edges at their offsets,
# the bend pieces at the dialog's radii, and every record's keys and values.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import check_road, load, near, pieces_of, records, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
segments = [r for r in roads if r["record"].get("中心线中切角标记") is None]
corner = [r for r in roads if r["record"].get("中心线中切角标记") is not None]
assert len(segments) == 2 and len(corner) == 1, (len(segments), len(corner))
a = next(r for r in segments if near(span(r["entity"])[1], (0, 0)))
b = next(r for r in segments if near(span(r["entity"])[1], (200, 200)))
piece = corner[0]
# The first segment runs from its tangent point back to its far end; the second from its tangent point on.
assert near(span(a["entity"])[0], (170, 0)), span(a["entity"])
assert near(span(b["entity"])[0], (200, 30)), span(b["entity"])
p0, p1 = span(piece["entity"])
assert near(p0, (170, 0)) and near(p1, (200, 30)), (p0, p1)
quarter = math.tan(math.pi / 8)
assert abs(piece["entity"].get_points("xyb")[0][2] - quarter) < 1e-6
for r in segments:
    check_road(doc, r, grade="支路", total="30.000", carriageway="12.000", sidewalk="3.000")
# The chain: a -> piece -> b.
assert a["record"]["下段道路句柄"] == piece["entity"].dxf.handle
assert piece["record"]["前段道路句柄"] == a["entity"].dxf.handle
assert piece["record"]["下段道路句柄"] == b["entity"].dxf.handle
assert b["record"]["前段道路句柄"] == piece["entity"].dxf.handle
assert piece["record"]["中心线中切角标记"] == "否"
assert piece["record"]["道路总宽度"] == "30.000"
# Corner edge pieces: inner (left of this left turn) under the left handles, outer under the right.
edges = pieces_of(doc, piece)
expected = {
    "道路左车道句柄": ((170, 12), (188, 30)),
    "道路右车道句柄": ((194, -12), (212, 6)),
    "道路左人行道句柄": ((170, 15), (185, 30)),
    "道路右人行道句柄": ((200, -15), (215, 0)),
}
for key, (s, e) in expected.items():
    q0, q1 = span(edges[key])
    assert near(q0, s) and near(q1, e), (key, q0, q1)
    assert abs(edges[key].get_points("xyb")[0][2] - quarter) < 1e-6, key
    assert records(edges[key], "车人道线")["道路中心线句柄"] == piece["entity"].dxf.handle
assert edges["道路左车道句柄"].dxf.layer == "道路车道线"
assert edges["道路左人行道句柄"].dxf.layer == "道路人行道线"
print("ok")
