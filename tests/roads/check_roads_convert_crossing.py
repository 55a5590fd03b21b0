# 线转 of two crossing lines as 支路 (total 30, carriageways 12, sidewalks 3), sharp junction edges: both roads
# are split at (100, 0), two zero-length junction pieces stand there, and every pair of facing edges meets at a
# zero-length junction edge at the corner of the two roads' edge lines: carriageways at (100 +- 12, +-12),
# sidewalks at (100 +- 15, +-15). No line is left over.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, near, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
assert not doc.modelspace().query("LINE"), "a line was left unconverted"
pieces = [r for r in roads if near(*span(r["entity"]))]
segments = [r for r in roads if not near(*span(r["entity"]))]
ends = sorted(tuple(round(c, 6) for c in p) for r in segments for p in span(r["entity"]))
assert ends == [(0, 0), (100, -100), (100, 0), (100, 0), (100, 0), (100, 0), (100, 100), (300, 0)], ends
assert [tuple(round(c, 6) for c in span(r["entity"])[0]) for r in pieces] == [(100, 0), (100, 0)], pieces
corners = set()
for e in doc.modelspace().query("LWPOLYLINE"):
    a, b = span(e)
    if near(a, b) and e.dxf.layer in ("道路车道线", "道路人行道线"):
        corners.add((e.dxf.layer, round(a[0], 6), round(a[1], 6)))
expected = {("道路车道线", 100 + dx, dy) for dx in (-12, 12) for dy in (-12, 12)}
expected |= {("道路人行道线", 100 + dx, dy) for dx in (-15, 15) for dy in (-15, 15)}
assert corners == expected, sorted(corners)
print("ok")
