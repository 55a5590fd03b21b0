# The window (0,0)-(10,10) of a drawing holding a line (-5,5)-(15,5) across it,
# a circle inside and a line outside: the file plaza.dxf holds the inside part
# (0,5)-(10,5) and the circle, based at (0,0); the drawing itself is unchanged.
# The window (39,-1)-(51,11) round a red label over a green fill that the
# drawing's draw order puts under it, though the fill comes after it in the
# file: the file label.dxf draws the fill first, and its picture shows the label.
import os
import sys
from pathlib import Path

import ezdxf
from ezdxf import reorder

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from picture_pixels import picture  # noqa: E402

run, korvelcad = sys.argv[1], sys.argv[2]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
kept = sorted((e.dxftype(), tuple(round(c, 6) for c in (e.dxf.start if e.dxftype() == "LINE" else e.dxf.center)))
              for e in doc.modelspace().query("LINE CIRCLE"))
assert kept == [("CIRCLE", (5, 5, 0)), ("LINE", (-5, 5, 0)), ("LINE", (20, 20, 0))], kept
assert sorted(e.dxftype() for e in doc.modelspace().query("TEXT HATCH")) == ["HATCH", "TEXT"], "label and fill"
part = ezdxf.readfile(run + "/plaza.dxf")
assert not part.audit().has_errors, "part audit errors"
msp = part.modelspace()
(line,) = msp.query("LINE")
assert sorted([tuple(round(c, 6) for c in line.dxf.start), tuple(round(c, 6) for c in line.dxf.end)]) == [(0, 5, 0), (10, 5, 0)]
(circle,) = msp.query("CIRCLE")
assert circle.dxf.center.isclose((5, 5, 0)) and abs(circle.dxf.radius - 1) < 1e-9
assert part.header["$INSBASE"] == (0, 0, 0), part.header["$INSBASE"]
assert not os.path.exists(run + "/empty.dxf") and not os.path.exists(run + "/none.dxf"), "file written for nothing"

labelled = ezdxf.readfile(run + "/label.dxf")
assert not labelled.audit().has_errors, "labelled part audit errors"
msp = labelled.modelspace()
drawn = [e.dxftype() for e in reorder.ascending(msp, msp.get_redraw_order())]
assert drawn == ["HATCH", "TEXT"], drawn
shown = picture(korvelcad, run + "/label.dxf", run)
red = shown.count(lambda rgb: rgb[0] > 160 and rgb[1] < 96 and rgb[2] < 96)
assert red > 20, f"the part's picture shows {red} pixels of the red label"
print("ok")
