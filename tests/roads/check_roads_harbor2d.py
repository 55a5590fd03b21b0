# Lay-bys (L1 4, L2 5, L3 3, W 2) in a 2D polyline: the one at 10 was taken out, the one at 50 lies on the left
# of its direction (-y was pointed at, but there is no road, so left of +x is +y); its vertices are entities of
# the polyline's layer and linetype.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
auditor = doc.audit()
assert not auditor.has_errors, [str(e) for e in auditor.errors]
(polyline,) = doc.modelspace().query("POLYLINE")
points = [(round(v.dxf.location.x, 6), round(v.dxf.location.y, 6)) for v in polyline.vertices]
assert points == [(0, 0), (50, 0), (54, 2), (59, 2), (62, 0), (100, 0)], points
for v in polyline.vertices:
    assert v.dxf.layer == "道路车道线", v.dxf.layer
print("ok")
