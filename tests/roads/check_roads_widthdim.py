# Width dimensions across roads along x: at x 50 on the 支路 at y 0 and, by two points, at x 120 on all three
# roads. For a 支路 the edges lie at ±15 and ±12: a line from +16.5 to −16.5, ticks of length 1.5 at 45 degrees,
# the texts 3.0, 24.0, 3.0 at 4 (h / 2 + d) beside the gaps: the sidewalks on the left, the carriageway on the
# right. The 一级公路 has carriageway edges only: one text, its carriageway sum (a road without sidewalk edges
# keeps sidewalk widths of 0 in its record, which give no text).
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
msp = doc.modelspace()
on_layer = [e for e in msp if e.dxf.layer == "道路标注"]
lines = sorted((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.end.y, 6)) for e in on_layer
               if e.dxftype() == "LINE")
highway = next(r for r in roads if r["entity"].get_points("xy")[0][1] == -100)["record"]
hw = float(highway["道路左车道宽"])
assert lines == [(50, 16.5, -16.5), (120, -100 + hw + 1.5, -100 - hw - 1.5), (120, 16.5, -16.5),
                 (120, 116.5, 83.5)], lines
for e in on_layer:
    if e.dxftype() == "LINE":
        assert e.dxf.color == 7 and e.dxf.lineweight == 25, (e.dxf.color, e.dxf.lineweight)
texts = sorted((round(t.dxf.align_point.x, 6), round(t.dxf.align_point.y, 6), t.dxf.text) for t in on_layer
               if t.dxftype() == "TEXT")
expected = []
for x, y in ((50, 0), (120, 0), (120, 100)):
    expected += [(x - 4, y + 13.5, "3.0"), (x + 4, y, "24.0"), (x - 4, y - 13.5, "3.0")]
# With two points the text always goes to the left of P0 → P1 (downward here), that is to the right.
expected.append((120 + 4, -100, "%0.1f" % (2 * hw)))
assert texts == sorted(expected), (texts, sorted(expected))
for t in on_layer:
    if t.dxftype() == "TEXT":
        assert t.dxf.style == "道路宽度标注" and t.dxf.height == 5 and t.dxf.color == 7, t.dxf.all_existing_dxf_attribs()
        assert abs(t.dxf.rotation - 270) < 1e-4, t.dxf.rotation
ticks = [e for e in on_layer if e.dxftype() == "LWPOLYLINE"]
assert len(ticks) == 4 + 4 + 4 + 2, len(ticks)
for tick in ticks:
    (x0, y0), (x1, y1) = tick.get_points("xy")
    assert abs(math.hypot(x1 - x0, y1 - y0) - 1.5) < 1e-6 and abs(abs(x1 - x0) - abs(y1 - y0)) < 1e-6
    assert abs(tick.dxf.const_width - 0.3) < 1e-9 and tick.dxf.color == 7
style = doc.styles.get("道路宽度标注")
assert style.dxf.font.lower() == "txt.shx" and abs(style.dxf.width - 0.8) < 1e-9, style.dxf.all_existing_dxf_attribs()
# One group per dimension: the line, its ticks and its texts.
groups = [list(g) for _, g in doc.groups]
assert sorted(len(g) for g in groups) == [1 + 2 + 1, 1 + 4 + 3, 1 + 4 + 3, 1 + 4 + 3], [len(g) for g in groups]
print("ok")
