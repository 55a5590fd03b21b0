"""Checks the drawing of pick.scr: both picks took the rectangle (its offsets
outwards and inwards by 5 are there, the hatch was not offset), and the hatch
is drawn behind its boundary."""
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
problems = ["audit reports errors"] if doc.audit().has_errors else []
msp = doc.modelspace()


def corners(e):
    return [tuple(round(c, 9) for c in p) for p in e.get_points("xy")]


rectangles = sorted(corners(e) for e in msp.query("LWPOLYLINE"))
expected = sorted([
    [(0, 0), (100, 0), (100, 60), (0, 60)],
    [(-5, -5), (105, -5), (105, 65), (-5, 65)],
    [(5, 5), (95, 5), (95, 55), (5, 55)],
])
if rectangles != expected:
    problems.append(f"rectangles {rectangles}, expected {expected}")
hatches = msp.query("HATCH")
if len(hatches) != 1:
    problems.append(f"{len(hatches)} hatches, expected the one that was drawn")

order = [e.dxf.handle for e in msp.entities_in_redraw_order()]
rectangle = next(e.dxf.handle for e in msp.query("LWPOLYLINE") if corners(e)[0] == (0, 0))
arc = msp.query("ARC")[0].dxf.handle
if hatches and not order.index(hatches[0].dxf.handle) < min(order.index(rectangle), order.index(arc)):
    problems.append(f"the hatch is not drawn behind its boundary: {order}")
if not math.isclose(msp.query("ARC")[0].dxf.radius, 40, rel_tol=1e-9):
    problems.append("the arc is not the one drawn")

for p in problems:
    print(p)
sys.exit(1 if problems else 0)
