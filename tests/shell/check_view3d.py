# The line got thickness 3 at the first call and the circle 3 at the second (Enter took the height offered); the
# text kept 0; the line drawn last kept 0, its call cancelled at the height prompt.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
lines = sorted(msp.query("LINE"), key=lambda e: e.dxf.start.y)
assert [round(e.dxf.thickness, 6) for e in lines] == [3.0, 0.0], [e.dxf.thickness for e in lines]
circles = list(msp.query("CIRCLE"))
assert [round(e.dxf.thickness, 6) for e in circles] == [3.0]
texts = list(msp.query("TEXT"))
assert [round(e.dxf.thickness, 6) for e in texts] == [0.0]
print("ok")
