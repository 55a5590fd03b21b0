# Curbs: each drawn polyline on the layer "路牙" in colour 43 and width 0.7, with its copy 0.7 to the side
# asked for (inside the corner; towards the origin when the side prompt was cancelled), dashed HIDDENX2 at
# linetype scale 15.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
lines = {}
for e in doc.modelspace():
    assert e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "路牙" and e.dxf.color == 43, e
    assert abs(e.dxf.const_width - 0.7) < 1e-9
    lines[tuple((round(p[0], 6), round(p[1], 6)) for p in e.get_points())] = e
drawn = [((0, 0), (20, 0), (20, 20)), ((100, 10), (120, 10))]
copies = [((0, 0.7), (19.3, 0.7), (19.3, 20)), ((100, 9.3), (120, 9.3))]
assert sorted(lines) == sorted(drawn + copies), sorted(lines)
for key in drawn:
    assert lines[key].dxf.linetype.upper() in ("CONTINUOUS", "BYLAYER")
for key in copies:
    assert lines[key].dxf.linetype == "HIDDENX2" and abs(lines[key].dxf.ltscale - 15) < 1e-9
assert doc.layers.get("路牙").color == 43
print("ok")
