# An X junction at (100, 0) and a T junction at (200, 0) on a 支路 (carriageways 12, sidewalks 3): the 支路
# is split at both points, the crossing road at its crossing, and every pair of facing edges meets at a
# zero-length junction edge at the corner of the two roads' edge lines.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, near, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
pieces = [r for r in roads if near(*span(r["entity"]))]
segments = [r for r in roads if not near(*span(r["entity"]))]
ends = sorted(tuple(round(c, 6) for c in p) for r in segments for p in span(r["entity"]))
assert ends == [(0, 0), (100, -100), (100, 0), (100, 0), (100, 0), (100, 0), (100, 100), (200, -100), (200, 0),
                (200, 0), (200, 0), (300, 0)], ends
assert sorted(tuple(round(c, 6) for c in span(r["entity"])[0]) for r in pieces) == [(100, 0), (100, 0), (200, 0)]
main = next(r for r in segments if r["record"]["道路等级"] == "主干路")
w = float(main["record"]["道路左车道宽"])
s = w + (float(main["record"]["道路总宽度"]) / 2 - w)
corners = set()
for e in doc.modelspace().query("LWPOLYLINE"):
    a, b = span(e)
    if near(a, b) and e.dxf.layer in ("道路车道线", "道路人行道线"):
        corners.add((e.dxf.layer, round(a[0], 6), round(a[1], 6)))
expected = set()
for x, ys in ((100, (12, -12)), (200, (-12,))):
    for y in ys:
        for dx in (-w, w):
            expected.add(("道路车道线", round(x + dx, 6), y))
            expected.add(("道路人行道线", round(x + dx + (s - w) * (1 if dx > 0 else -1), 6), 15 if y > 0 else -15))
assert corners == expected, (sorted(corners), sorted(expected))
print("ok")
