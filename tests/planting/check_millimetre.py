"""Checks the hedge and the shrub of millimetre.scr: millimetre defaults and the typed segment length."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect, hedge_record

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()
hedges = [e for e in msp.query("LWPOLYLINE") if hedge_record(e)]
expect([hedge_record(e) for e in hedges] == [("自然绿篱", "20000.000", "5000")], "one hedge 5000 wide, 20000 long")
first = hedges[0].get_points("xy")[0]
expect(math.isclose(first[0], 0, abs_tol=1e-3) and math.isclose(first[1], 2500, abs_tol=1e-3), f"corner {first}")
second = hedges[0].get_points("xy")[1]
expect(math.isclose(second[0], 1000, abs_tol=1e-3), f"vertices 1000 apart: {second}")
expect(len(msp.query("LINE")) == 0, "the line became the hedge")

shrubs = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "乔木灌木"]
expect(len(shrubs) == 1, "one shrub outline")
points = shrubs[0].get_points("xy")
expect(len(points) == 22, f"two segments of ten arcs: {len(points)}")
expect(math.isclose(points[10][0], 1234.9, abs_tol=1e-6) and math.isclose(points[10][1], 30000), "segment 1234.9")
expect(math.isclose(points[-1][0], 0, abs_tol=1e-6), "closed back to the start")
print("ok")
