# Separator belts, every one a closed 4-vertex outline in colour 3 on "分隔带" with the record 分隔带 = 是, its
# outline reaching half a width (1) beyond its half circle centres:
#   A, trimmed at x = 20 with the side point beyond the cut: x 0..20 at y = 100 (centres 1 and 19);
#   B, cut between x = 10 and x = 30: x 0..10 and 30..40 at y = 120;
#   along the line (0,300)-(116,300), stepped back 8 at both ends to 8..108, rows of 25 with gaps of 4:
#   8..33, 37..62, 66..91 and the short last 95..108, at y = 300 and 300 +- 8;
#   along the 支路's west piece (0..100 at y = 500), its free end kept and its junction end stepped back to 92:
#   0..25, 29..54, 58..83, 87..92 at y = 500 and 500 +- 8 (inside the carriageway, 12 to each side).
# One group per row (the road pick taken back with U left none). FILLBELT gave A and B's pieces a 绿地 pattern
# fill in colour 2 and a solid fill in colour 1 each, of the belt's area: 2 x (length - 2) + pi.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from fill_checks import groups_of, hatch_area, load  # noqa: E402

doc = load(sys.argv[1] + "/out.dxf")
msp = doc.modelspace()
belts = list(msp.query("LWPOLYLINE[layer=='分隔带']"))
spans = []
for belt in belts:
    assert belt.closed and len(belt) == 4 and belt.dxf.color == 3
    assert [t.value for t in belt.get_xdata("道路分隔带")] == ["{", "分隔带", "是", "}"]
    (x0, y0, b0), (x1, y1, b1), (x2, y2, b2), (x3, y3, b3) = belt.get_points("xyb")
    assert (b0, b1, b2, b3) == (0, -1, 0, -1), (b0, b1, b2, b3)
    assert math.isclose(math.hypot(x3 - x0, y3 - y0), 2)
    a, b = sorted(((x0 + x3) / 2, (x1 + x2) / 2))
    spans.append((round(a - 1, 6), round(b + 1, 6), round((y0 + y3) / 2, 6)))
row = [(8, 33), (37, 62), (66, 91), (95, 108)]
road = [(0, 25), (29, 54), (58, 83), (87, 92)]
expected = [(0, 20, 100), (0, 10, 120), (30, 40, 120)]
expected += [(a, b, y) for y in (292, 300, 308) for a, b in row]
expected += [(a, b, y) for y in (492, 500, 508) for a, b in road]
assert sorted(spans) == sorted(expected), sorted(spans)

rows = [g for g in groups_of(doc) if all(e.dxf.layer == "分隔带" for e in g)]
assert sorted(len(g) for g in rows) == [4] * 6, [len(g) for g in rows]

fills = list(msp.query("HATCH"))
assert all(h.dxf.layer == "分隔带填充" for h in fills)
solid = sorted(round(hatch_area(h), 6) for h in fills
               if h.dxf.pattern_name == "SOLID" and h.dxf.solid_fill == 1 and h.dxf.color == 1)
pattern = [h for h in fills if h.dxf.pattern_name == "绿地" and h.dxf.solid_fill == 0 and h.dxf.color == 2]
areas = sorted(round(2 * (length - 2) + math.pi, 6) for length in (20, 10, 10))
assert solid == areas, solid
assert len(pattern) == 3 and len(fills) == 6
print("ok")
