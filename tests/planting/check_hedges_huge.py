"""Checks hedges_huge.scr: of the three runs only the last, 2 wide and 10 long, drew a piece."""
import sys

import ezdxf

from planting_checks import audit_clean, expect, hedge_record

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
records = [hedge_record(e) for e in doc.modelspace().query("LWPOLYLINE") if hedge_record(e)]
expect(records == [("整形绿篱", "10.000", "2")], f"hedge records {records}")
