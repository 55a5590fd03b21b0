# ZAXISCOPY with the start distance 10 copies the line (0,0,5)-(10,0,5) to z 15;
# ZAXISMOVE -2.5 replaces the circle at z 3 by one at z 0.5 (a new handle);
# SETZAXISCOORDINATE then brings lines, circle, 3D polyline, block position,
# the elevation of polylines lying flat (facing up or down) and spline fit points
# to z 0, in paper space too, and leaves
# the text at z 2 and the line on a locked layer at z 6.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
locked = [e for e in msp.query("LINE") if e.dxf.layer == "锁定"]
assert len(locked) == 1 and abs(locked[0].dxf.start.z - 6) < 1e-9, "locked line changed"
(paper,) = doc.layout("Layout1").query("LINE")
assert abs(paper.dxf.start.z) < 1e-9 and abs(paper.dxf.end.z) < 1e-9, "paper-space line kept its height"
lines = [e for e in msp.query("LINE") if e.dxf.layer != "锁定"]
assert len(lines) == 2, len(lines)
for line in lines:
    assert line.dxf.start.isclose((0, 0, 0)) and line.dxf.end.isclose((10, 0, 0)), (line.dxf.start, line.dxf.end)
(circle,) = msp.query("CIRCLE")
assert circle.dxf.center.isclose((20, 0, 0)) and abs(circle.dxf.radius - 2) < 1e-9, circle.dxf.center
(poly3d,) = msp.query("POLYLINE")
assert [tuple(round(c, 9) for c in v.dxf.location) for v in poly3d.vertices] == [(0, 10, 0), (10, 10, 0), (10, 20, 0)]
(tree,) = msp.query("INSERT")
assert tree.dxf.insert.isclose((30, 0, 0)) and abs(tree.dxf.rotation - 30) < 1e-9 and tree.dxf.xscale == 2
(text,) = msp.query("TEXT")
assert abs(text.dxf.insert.z - 2) < 1e-9, text.dxf.insert
(flat,) = [e for e in msp.query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, 0, 1))]
assert abs(flat.dxf.elevation) < 1e-9, flat.dxf.elevation
# One lying flat 7 below the ground facing down (other programs write mirrored outlines so) comes up to it.
(facing_down,) = [e for e in msp.query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, 0, -1))]
assert [tuple(round(c, 9) + 0.0 for c in p) for p in facing_down.vertices_in_wcs()] == [(0, 35, 0), (10, 35, 0)]
# A polyline standing in another plane is left as it is.
(upright,) = [e for e in msp.query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, -1, 0))]
assert abs(upright.dxf.elevation - 4) < 1e-9 and list(upright.get_points("xy")) == [(0, 0), (5, 0)]
(spline,) = msp.query("SPLINE")
assert [round(p[2], 9) for p in spline.fit_points] == [0, 0, 0], list(spline.fit_points)
print("ok")
