# Lay-bys (L1 4, L2 5, L3 3, W 2) in a 2D polyline: the one at 10 was taken out, the one at 50 lies on the left
# of its direction (-y was pointed at, but there is no road, so left of +x is +y); its vertices are entities of
# the polyline's layer and linetype. The lightweight and the 2D polyline facing down, 50 and 100 higher, get the
# same lay-by at 50 in the world, and still face down.
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import world_xyb  # noqa: E402

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
auditor = doc.audit()
assert not auditor.has_errors, [str(e) for e in auditor.errors]
lay_by = [(0, 0), (50, 0), (54, 2), (59, 2), (62, 0), (100, 0)]
polyline, polyline_down = doc.modelspace().query("POLYLINE")
points = [(round(v.dxf.location.x, 6), round(v.dxf.location.y, 6)) for v in polyline.vertices]
assert points == lay_by, points
for v in polyline.vertices:
    assert v.dxf.layer == "道路车道线", v.dxf.layer
(light_down,) = doc.modelspace().query("LWPOLYLINE")
assert light_down.dxf.extrusion == (0, 0, -1)
assert world_xyb(light_down) == [(x, y + 50, 0) for x, y in lay_by], world_xyb(light_down)
assert polyline_down.dxf.extrusion == (0, 0, -1)
ocs = polyline_down.ocs()
points = [tuple(round(c, 6) + 0.0 for c in ocs.to_wcs(v.dxf.location))[:2] for v in polyline_down.vertices]
assert points == [(x, y + 100) for x, y in lay_by], points
print("ok")
