# Lines A1 (y 0), B (y 1), C (y 2), A2 (y 3). The dialog stacks A over C over
# the rest: B, C, A1, A2 from the bottom. DRAWBACKORDER on A moves A1, then A2,
# to the bottom: A2, A1, B, C. DRAWFRONTORDER on B: A2, A1, C, B.
import sys

import ezdxf
from ezdxf import reorder

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
(outline,) = msp.query("LWPOLYLINE")
points = [tuple(round(c, 6) for c in p) for p in outline.get_points("xy")]
assert outline.closed and points[:3] == [(0, 20), (10, 20), (10, 30)], points
order = [(e.dxf.layer, round(e.dxf.start.y)) for e in reorder.ascending(msp.query("LINE"), msp.get_redraw_order())]
assert order == [("A", 3), ("A", 0), ("C", 2), ("B", 1)], order
print("ok")
