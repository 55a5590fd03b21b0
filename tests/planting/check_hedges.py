"""Checks the hedges of hedges.scr: pieces, records, hatches, groups, and the totals CALFENSELEN printed."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect, group_members, hedge_record

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()

outlines = [e for e in msp.query("LWPOLYLINE") if hedge_record(e)]
records = [hedge_record(e) for e in outlines]
for e in outlines:
    expect(e.dxf.layer == "绿篱", "outline layer")
    expect(e.dxf.color == 3, "outline colour")
    expect(e.closed, "outline closed")
    for *_, bulge in e.get_points("xyseb"):
        expect(-0.7 <= bulge <= 0.7, f"bulge {bulge}")

# Natural pieces 2 wide: 10.5 and 20 long; natural pieces 1.5 wide replacing the line: 20 long.
# Clipped pieces 4 wide along the polyline 0,60 20,60 20,80: measured on its left side, 18 and 18 long.
# The drawn polyline 40,0 60,0 with the stored width 1.5: one piece 20 long.
expected = sorted([("自然绿篱", "10.500", "2"), ("自然绿篱", "20.000", "2"), ("整形绿篱", "18.000", "4"),
                   ("整形绿篱", "18.000", "4"), ("自然绿篱", "20.000", "1.5"), ("自然绿篱", "20.000", "1.5")])
expect(sorted(records) == expected, f"hedge records {sorted(records)}")

# The straight piece 10.5 long, 2 wide, spacing 1: 12 + 3 + 12 + 3 vertices, the first long edge at y = 31.
first = next(e for e in outlines if hedge_record(e)[1] == "10.500")
points = [(x, y) for x, y, *_ in first.get_points("xyseb")]
expect(len(points) == 30, f"vertices of the 10.5 piece: {len(points)}")
for j in range(12):
    expect(math.isclose(points[j][0], j, abs_tol=1e-6) and math.isclose(points[j][1], 31, abs_tol=1e-6),
           f"vertex {j}: {points[j]}")

# A band piece starts one spacing along its quadrilateral: from (0,58) on the right side of the polyline.
band = [e for e in outlines if hedge_record(e)[2] == "4"]
starts = sorted((round(x, 6), round(y, 6)) for e in band for x, y, *_ in [e.get_points("xyseb")[0]])
expect(starts == [(1.0, 58.0), (22.0, 59.0)], f"band piece starts {starts}")

# The source line and polyline are gone; the circle stays.
expect(len(msp.query("LINE")) == 0, "the selected line was replaced")
expect(len([e for e in msp.query("LWPOLYLINE") if not hedge_record(e)]) == 0, "the picked and drawn polylines were replaced")
expect(len(msp.query("CIRCLE")) == 1, "the circle stays")

# One hatch per outline, of the last scale of its run, grouped with the outlines of its run.
hatches = msp.query("HATCH")
by_pattern = sorted((h.dxf.pattern_name, round(h.dxf.pattern_scale, 6)) for h in hatches)
expect(by_pattern == sorted([("AR-CONC", 0.1)] * 4 + [("DOLMIT", 2.0)] * 2), f"hatches {by_pattern}")
for h in hatches:
    expect(h.dxf.color == 3 and h.dxf.layer == "绿篱", "hatch colour and layer")
    expect(h.dxf.solid_fill == 0, "pattern fills")
    expect(math.isclose(h.dxf.pattern_angle, 45), "hatch angle")
groups = [sorted(e.dxftype() for e in members) for members in group_members(doc)]
expect(sorted(groups) == sorted([["HATCH", "HATCH", "LWPOLYLINE", "LWPOLYLINE"]] * 2 + [["HATCH", "LWPOLYLINE"]] * 2),
       f"groups {groups}")

print("ok")
