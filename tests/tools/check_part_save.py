# The window (0,0)-(10,10) of a drawing holding a line (-5,5)-(15,5) across it,
# a circle inside and a line outside: the file plaza.dxf holds the inside part
# (0,5)-(10,5) and the circle, based at (0,0); the drawing itself is unchanged.
import os
import sys

import ezdxf

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
kept = sorted((e.dxftype(), tuple(round(c, 6) for c in (e.dxf.start if e.dxftype() == "LINE" else e.dxf.center)))
              for e in doc.modelspace())
assert kept == [("CIRCLE", (5, 5, 0)), ("LINE", (-5, 5, 0)), ("LINE", (20, 20, 0))], kept
part = ezdxf.readfile(run + "/plaza.dxf")
assert not part.audit().has_errors, "part audit errors"
msp = part.modelspace()
(line,) = msp.query("LINE")
assert sorted([tuple(round(c, 6) for c in line.dxf.start), tuple(round(c, 6) for c in line.dxf.end)]) == [(0, 5, 0), (10, 5, 0)]
(circle,) = msp.query("CIRCLE")
assert circle.dxf.center.isclose((5, 5, 0)) and abs(circle.dxf.radius - 1) < 1e-9
assert part.header["$INSBASE"] == (0, 0, 0), part.header["$INSBASE"]
assert not os.path.exists(run + "/empty.dxf") and not os.path.exists(run + "/none.dxf"), "file written for nothing"
print("ok")
