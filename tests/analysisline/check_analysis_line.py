# The polyline (0,0)-(30,0)-(30,20) became an analysis line of width 4 on
# layer "景观分析线" (the polyline is gone); the line (0,50)-(20,50) became a
# line of the default width 6 and was exploded: two open 8-vertex arrowheads
# and three closed rectangles (3..6, 9..12, 15..18 along the line, 6 wide),
# 0.3 wide, colour 255, on the line's layer. Two more lines 20 long were
# exploded the same way: with gap 0 (dashes 3 long meeting end to end, the
# last cut at 20) and with short-dash 0 (the long dashes 3..6 and 12..15,
# each period 3 + 3 + 0 + 3), each with both arrowheads. The spline stays.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
kinds = [e.dxftype() for e in msp]
assert sorted(kinds) == sorted(["AcDbPLOMLine", "SPLINE"] + ["LWPOLYLINE"] * (5 + 9 + 4)), kinds

# The analysis line's own record follows its subclass marker: the birth
# release, width, the dash, gap, short-dash and line-width factors, the
# shadow length, the direction, three colours, four flags, then the vertices.
line = next(e for e in msp if e.dxftype() == "AcDbPLOMLine")
marked = {sub[0].value: list(sub)[1:] for sub in line.xtags.subclasses if sub[0].code == 100}
assert any(t.code == 8 and t.value == "景观分析线" for t in marked["AcDbEntity"]), marked
own = marked["AcDbPLOMLine"]
values = [t.value for t in own]
assert values[1:7] == [4.0, 0.5, 0.5, 0.5, 0.05, 0.8], values
assert values[7] == 145, values
assert values[11:15] == [1, 1, 1, 1], values
assert values[15] == 3, values
points = [tuple(v[:2]) for v in values[16:19]]
assert points == [(0, 0), (30, 0), (30, 20)], points
assert values[19] == 3 and values[20:23] == [0, 0, 0], values

pieces = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
for p in pieces:
    assert p.dxf.layer == "景观分析线" and p.dxf.color == 255, (p.dxf.layer, p.dxf.color)
    widths = {round(w, 9) for x, y, s, e in p.get_points("xyse") for w in (s, e)}
    assert widths == {0.3} or (widths == {0.0} and abs(p.dxf.const_width - 0.3) < 1e-9), widths
for y, spans in [(50, [(3, 6), (9, 12), (15, 18)]),
                 (150, [(0, 3), (3, 6), (6, 9), (9, 12), (12, 15), (15, 18), (18, 20)]),
                 (200, [(3, 6), (12, 15)])]:
    near = [p for p in pieces if all(abs(v[1] - y) < 7 for v in p.get_points("xy"))]
    arrows = [p for p in near if len(p) == 8]
    rectangles = [p for p in near if len(p) == 4]
    assert len(arrows) == 2 and not any(p.closed for p in arrows), y
    assert len(rectangles) == len(spans) and all(p.closed for p in rectangles), (y, len(rectangles))
    start = [tuple(round(c, 6) for c in v) for v in arrows[0].get_points("xy")]
    assert start == [(0, y + 3), (-3, y + 3), (-3, y + 6), (-6, y), (-3, y - 6), (-3, y - 3), (0, y - 3),
                     (0, y + 3)], start
    for rect, (x0, x1) in zip(rectangles, spans):
        got = [tuple(round(c, 6) for c in v) for v in rect.get_points("xy")]
        assert got == [(x0, y + 3), (x1, y + 3), (x1, y - 3), (x0, y - 3)], (y, got)
print("ok")
