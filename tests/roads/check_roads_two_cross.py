# A 主干路 through two parallel 支路 at x 150: every road is split at its crossings, the 主干路 at (150, 0) and
# (150, 100), each 支路 at x 150, with a zero-length junction piece at each crossing.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load, near, span  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
segments = [r for r in roads if not near(*span(r["entity"]))]
main = sorted(tuple(round(c, 6) for p in span(r["entity"]) for c in p) for r in segments
              if r["record"]["道路等级"] == "主干路")
assert [(min(a[1], a[3]), max(a[1], a[3])) for a in main] == [(-100, 0), (0, 100), (100, 200)], main
for y in (0, 100):
    parts = sorted(tuple(sorted(round(p[0], 6) for p in span(r["entity"]))) for r in segments
                   if r["record"]["道路等级"] == "支路" and round(span(r["entity"])[0][1], 6) == y)
    assert parts == [(0, 150), (150, 300)], (y, parts)
pieces = sorted(tuple(round(c, 6) for c in span(r["entity"])[0]) for r in roads if near(*span(r["entity"])))
assert pieces == [(150, 0), (150, 0), (150, 100), (150, 100)] or pieces == [(150, 0), (150, 100)], pieces
print("ok")
