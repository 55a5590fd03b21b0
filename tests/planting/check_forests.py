"""Checks the outlines and hatches of forests.scr against the segments computed by hand."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()


def close(a, b):
    return all(math.isclose(p, q, abs_tol=1e-3) for p, q in zip(a, b))


outlines = msp.query("LWPOLYLINE")
expect(len(outlines) == 3, f"three outlines, got {len(outlines)}")
for e in outlines:
    expect(e.dxf.layer == "乔木灌木" and e.dxf.color == 3, "outline layer and colour")
    expect(not e.closed, "closed by geometry, not by flag")

by_start = {tuple(round(v, 3) for v in e.get_points("xy")[0]): e for e in outlines}

# Broad-leaved: 10, 20, 20+10j toward the cursor, then back to the start in steps of 10 and a short last one.
forest = [(x, y, b) for x, y, _, _, b in by_start[(0, 100)].get_points("xyseb")]
corners = [(0, 100), (10, 100), (20, 100), (20, 110), (11.056, 105.528), (2.111, 101.056), (0, 100)]
expected = [corners[0]] + [c for c in corners[1:-1] for _ in range(2)] + [corners[-1]]
expect(len(forest) == 12 and all(close(v[:2], w) for v, w in zip(forest, expected)), f"forest vertices {forest}")
expect(all(math.isclose(v[2], 0.5) for v in forest), "scalloped arcs of bulge 0.5")

# The shrub: 7 segments of ten arcs each, so 77 vertices, from (50,100) round to it again.
shrub = [(x, y) for x, y in by_start[(50, 100)].get_points("xy")]
expect(len(shrub) == 77, f"shrub vertices {len(shrub)}")
expect(close(shrub[10], (55, 100)) and close(shrub[-1], (50, 100)), "shrub ends")
expect(close(shrub[44], (60, 110)), "shrub reaches the picked point")

# The conifer: a spike 3 from the middle of each 8-long chord, on the right of travel.
conifer = [(x, y, b) for x, y, _, _, b in by_start[(100, 100)].get_points("xyseb")]
expected = [(100, 100), (103.333, 98.4), (104, 97), (104.667, 98.4), (108, 100),
            (108, 100), (104.667, 101.6), (104, 103), (103.333, 101.6), (100, 100)]
expect(len(conifer) == 10 and all(close(v[:2], w) for v, w in zip(conifer, expected)), f"conifer {conifer}")
expect([v[2] for v in conifer] == [0.375, 0, 0, 0.375, 0.375] * 2, "conifer bulges")

# Hatches: the forest at the first scale 0.5; the shrub at the last scale 2 (AR-CONC at a tenth); the conifer 0.5.
hatches = sorted((h.dxf.pattern_name, round(h.dxf.pattern_scale, 6)) for h in msp.query("HATCH"))
expect(hatches == [("AR-CONC", 0.2), ("LINE", 0.5), ("LINE", 0.5), ("LINE", 2.0)], f"hatches {hatches}")
for h in msp.query("HATCH"):
    expect(h.dxf.color == 3 and h.dxf.layer == "乔木灌木" and math.isclose(h.dxf.pattern_angle, 45), "hatch")
    expect(h.dxf.solid_fill == 0, "pattern fills")
print("ok")
