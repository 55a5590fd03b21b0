# The millimetre lot: 20 m x 30 m is reported as 600 square metres, with the text 5 x 1000 high, centred
# 5000 + 2 below the lot.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
texts = list(msp.query("TEXT"))
assert len(texts) == 1 and texts[0].dxf.text.startswith("停车场面积为<600.000>平方米、车位为<"), [t.dxf.text for t in texts]
text = texts[0]
assert abs(text.dxf.height - 5000) < 1e-9 and text.dxf.layer == "停车场"
assert abs(text.dxf.align_point[0] - 10000) < 1e-6 and abs(text.dxf.align_point[1] + 5002) < 1e-6, text.dxf.align_point
# 90度前进停车 in millimetres: perimeter stalls 3300 wide and 6500 deep.
stalls = [[(round(p[0], 3), round(p[1], 3)) for p in e.get_points()] for e in msp.query("LWPOLYLINE") if e.dxf.color == 7]
assert [(20000, 3300), (13500, 3300), (13500, 0), (20000, 0)] in stalls
