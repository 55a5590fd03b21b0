# Colour and hint fills of a T junction: the 支路 is split at x = 200 into a west piece (0..200) and an east piece
# (200..300), the 主干路 runs from y = -100 to the centre line, and the junction corners lie at (168, -12) and
# (232, -12) with the sidewalk corners at (160, -15) and (240, -15). Each piece's carriageway fill runs from its
# centre line's ends to its edge ends, so by hand:
#   west carriageway 200 x 24 less the corner triangle 32 x 12 / 2 = 4608; its sidewalks 200 x 3 = 600 and the
#   trapezoid (160 + 168) / 2 x 3 = 492;
#   主干路 carriageway 64 x 88 + 64 x 12 / 2 = 6016; its sidewalks (88 + 85) / 2 x 8 = 692 each;
#   east carriageway 100 x 24 - 192 = 2208; its sidewalks 300 and (60 + 68) / 2 x 3 = 192.
# Carriageways in colour 3, sidewalks in 青 (4); all hidden by the switch, their invisible closing lines kept in
# one group per carriageway and per sidewalk strip. One hint band per piece (the junction's zero-length piece
# has none): widths 30 and 80, dashed at scale 5, graded, hidden and shown again, under everything.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from fill_checks import draw_order, groups_of, hatch_area, load  # noqa: E402

doc = load(sys.argv[1] + "/out.dxf")
msp = doc.modelspace()
layer = "道路色块填充"
hatches = list(msp.query("HATCH"))
assert all(h.dxf.layer == layer and h.dxf.pattern_name == "SOLID" and h.dxf.solid_fill == 1 for h in hatches)
carriageways = sorted(round(hatch_area(h), 3) for h in hatches if h.dxf.color == 3)
sidewalks = sorted(round(hatch_area(h), 3) for h in hatches if h.dxf.color == 4)
assert carriageways == [2208, 4608, 6016], carriageways
assert sidewalks == [192, 300, 492, 600, 692, 692], sidewalks
assert all(h.dxf.invisible == 1 for h in hatches)

lines = [e for e in msp.query("LINE") if e.dxf.layer == layer]
assert len(lines) == 3 * (4 + 2 + 2), len(lines)
assert all(e.dxf.invisible == 1 for e in lines)
groups = groups_of(doc)
fill_groups = [g for g in groups if all(e.dxf.layer == layer for e in g)]
assert sorted(len(g) for g in fill_groups) == [3] * 6 + [5] * 3, sorted(len(g) for g in fill_groups)
for g in fill_groups:
    assert sum(e.dxftype() == "HATCH" for e in g) == 1

bands = list(msp.query("LWPOLYLINE[layer=='道路示意填充']"))
assert len(bands) == 3, len(bands)
widths = {}
for band in bands:
    tags = [t.value for t in band.get_xdata("道路示意填充")]
    assert tags == ["{", "道路等级", tags[2], "}"], tags
    widths.setdefault(tags[2], []).append(band.dxf.const_width)
    assert band.dxf.linetype == "ACAD_ISO02W100" and band.dxf.ltscale == 5 and band.dxf.invisible == 0
assert widths == {"支路": [30, 30], "主干路": [80]}, widths
order = draw_order(doc)
assert [e.dxf.layer for e in order[:3]] == ["道路示意填充"] * 3
assert all(e.dxf.layer == layer for e in order[3:3 + 9 + 24])
print("ok")
