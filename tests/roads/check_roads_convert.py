# What 线转 left: the line, the polyline's two segments and the spline's pieces as roads, the circle, the block
# reference and the road edge untouched, nothing else of the plain lines.
import math
import sys

import ezdxf

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import check_road, load, near, records, span  # noqa: E402

run = sys.argv[1]
doc, roads = load(run + "/out.dxf")
segments = [r for r in roads if "中心线中切角标记" not in r["record"]]
for r in segments:
    check_road(doc, r, grade="支路", total="30.000", carriageway="12.000", sidewalk="3.000")
kinds = sorted(e.dxftype() for e in doc.modelspace() if e.dxftype() != "LWPOLYLINE")
assert kinds == ["CIRCLE", "INSERT", "LINE"], kinds
edge = next(e for e in doc.modelspace() if e.dxftype() == "LINE")
assert records(edge, "车人道线") == {"道路中心线句柄": "1"}
plain = [
    e for e in doc.modelspace().query("LWPOLYLINE") if not e.has_xdata("道路中心线") and not e.has_xdata("车人道线")
]
assert plain == [], [span(e) for e in plain]


def ends(r):
    return {tuple(round(c, 6) for c in p) for p in span(r["entity"])}


assert any(ends(r) == {(0, 0), (100, 0)} for r in segments)
assert any(ends(r) == {(0, 100), (100, 100)} for r in segments)
arc = next(r for r in segments if ends(r) == {(100, 100), (100, 200)})
assert abs(abs(arc["entity"].get_points("xyb")[0][2]) - 1) < 1e-9
# The spline's pieces: chords whose ends lie on the spline and whose middles lie within 0.1 of it.
spline = ezdxf.readfile(run + "/in.dxf").modelspace().query("SPLINE")[0]
curve = list(spline.construction_tool().approximate(20000))


def distance(p):
    return min(math.hypot(p[0] - q.x, p[1] - q.y) for q in curve)


pieces = [r for r in segments if all(300 - 1e-6 <= x <= 450 + 1e-6 for x, _ in span(r["entity"]))]
assert len(pieces) > 10, len(pieces)
for r in pieces:
    (x0, y0), (x1, y1) = span(r["entity"])
    assert distance(((x0 + x1) / 2, (y0 + y1) / 2)) < 0.1 + 0.01
print("ok", len(segments), "segments")
