# After Undo the second segment is gone and the third joins the first; a road started on the free end of
# the last segment continues it, each bend with its corner piece in the chain.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import by_handle, check_road, load, near, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
segments = [r for r in roads if "中心线中切角标记" not in r["record"]]
corners = [r for r in roads if "中心线中切角标记" in r["record"]]
ends = sorted(tuple(round(c, 6) for c in p) for r in segments for p in span(r["entity"]))
assert ends == [(0, 0), (0, 100), (0, 100), (0, 200), (100, 0), (100, 0)], ends
assert len(corners) == 2
for r in segments:
    check_road(doc, r, grade="支路", total="30.000", carriageway="12.000", sidewalk="3.000")
# No line of the undone segment is left: every polyline of the drawing belongs to a road.
handles = {r["entity"].dxf.handle for r in roads}
for e in doc.modelspace():
    assert not (e.dxftype() == "LWPOLYLINE" and near(span(e)[1], (100, 100))), "undone segment left"
first = next(r for r in segments if near(span(r["entity"])[0], (0, 0)))
middle = next(r for r in segments if near(span(r["entity"])[0], (100, 0)))
last = next(r for r in segments if near(span(r["entity"])[0], (0, 100)))
for before, after in ((first, middle), (middle, last)):
    piece = by_handle(doc, before["record"]["下段道路句柄"])
    assert piece.dxf.handle in handles
    assert after["record"]["前段道路句柄"] == piece.dxf.handle
print("ok")
