# LINEBOTHOFFEST: the line (0,0,5)-(10,0,5) gives (0,2)-(10,2) and (0,-2)-(10,-2)
# at elevation 0 with its colour 2 and lineweight 50 on its layer, which is
# locked again; the polyline (0,60)-(10,60)-(10,70) gives its two offsets 1 away.
# LINETEAMOFFEST, count 3, distance 1, point (5,35): y = 31, 32, 33 from the
# line at 30 and 39, 38, 37 from the line at 40, all on the first line's layer;
# the vertical line at x = 50 gets x = 49, 48, 47. Sources stay. The offset of
# the line at y 40 that U took back left nothing.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
lines = [((round(e.dxf.start.x, 6), round(e.dxf.start.y, 6), round(e.dxf.start.z, 6)),
          (round(e.dxf.end.x, 6), round(e.dxf.end.y, 6), round(e.dxf.end.z, 6)), e) for e in msp.query("LINE")]
by_ends = {(s, t): e for s, t, e in lines}
for y in (2, -2):
    e = by_ends[((0, y, 0), (10, y, 0))]
    assert e.dxf.layer == "道路" and e.dxf.color == 2 and e.dxf.lineweight == 50, (y, e.dxf.layer, e.dxf.color)
assert ((0, 0, 5), (10, 0, 5)) not in by_ends, "source line kept"
assert doc.layers.get("道路").is_locked(), "layer left unlocked"
for y in (31, 32, 33, 39, 38, 37):
    e = by_ends[((0, y, 0), (10, y, 0))]
    assert e.dxf.layer == "绿带", (y, e.dxf.layer)
for x in (49, 48, 47):
    e = by_ends[((x, 0, 0), (x, 10, 0))]
    assert e.dxf.layer == "边线", (x, e.dxf.layer)
assert ((0, 40, 0), (10, 40, 0)) in by_ends and ((0, 30, 0), (10, 30, 0)) in by_ends and ((50, 0, 0), (50, 10, 0)) in by_ends
assert len(lines) == 2 + 6 + 3 + 3, len(lines)
strips = [list(e.get_points("xy")) for e in msp.query("LWPOLYLINE")]
want = [[(0, 61), (9, 61), (9, 70)], [(0, 59), (11, 59), (11, 70)]]
for w in want:
    assert any(len(s) == 3 and all(abs(x - a) < 1e-6 and abs(y - b) < 1e-6 for (x, y), (a, b) in zip(s, w)) for s in strips), (w, strips)
assert len(strips) == 2, strips
print("ok")
