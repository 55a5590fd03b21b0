"""Checks tree_shadow.scr: the shadow hatches of two trees, and the crowns trimmed by the largest of a group."""
import math
import sys

import ezdxf

from planting_checks import audit_clean, expect

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()

shadows = [e for e in msp.query("HATCH") if e.dxf.layer == "树木阴影"]
expect(len(shadows) == 2, f"two shadows of the last pass, got {len(shadows)}")
for hatch, x in zip(sorted(shadows, key=lambda h: min(v[0] for v in h.paths[0].vertices)), (0, 10)):
    expect(hatch.dxf.pattern_name == "LINE" and hatch.dxf.solid_fill == 0, f"pattern {hatch.dxf.pattern_name}")
    expect(math.isclose(hatch.dxf.pattern_scale, 2), f"pattern scale {hatch.dxf.pattern_scale}")
    expect(hatch.dxf.color == 252, f"colour {hatch.dxf.color}")
    points = [(v[0], v[1]) for v in hatch.paths[0].vertices]
    # The crescent of a crown of radius 1 at (x,0) for a shadow to the north: A (x-1,0), B (x+1,0), tip (x,1.5).
    for corner in ((x - 1, 0), (x + 1, 0), (x, 1.5)):
        expect(any(math.dist(corner, p) < 1e-5 for p in points), f"shadow of the tree at {x} reaches {corner}")
    expect(all(-1e-5 < p[1] < 1.5 + 1e-5 and abs(p[0] - x) < 1 + 1e-5 for p in points), f"crescent north of {x}")
expect(not [e for e in msp if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "树木阴影"], "no shadow outline left")

inserts = {(round(e.dxf.insert.x, 6), round(e.dxf.insert.y, 6)): e for e in msp.query("INSERT")}
expect(inserts[(60, 0)].dxf.name == "BIGTREE", "the largest crown keeps its block")
expect(inserts[(80, 0)].dxf.name == "SMALL", "a tree outside the selection keeps its block")
for place in ((63, 0), (57, -3)):
    clipped = inserts[place]
    expect(clipped.dxf.name.startswith("*"), f"the tree at {place} is an anonymous block: {clipped.dxf.name}")
    expect(math.isclose(clipped.dxf.xscale, 1) and math.isclose(clipped.dxf.rotation, 0), "scale 1, rotation 0")
    pieces = list(clipped.virtual_entities())
    expect(pieces and all(p.dxftype() in ("ARC", "LINE") for p in pieces), f"arcs and lines: {pieces}")
    for piece in pieces:
        ends = (piece.start_point, piece.end_point) if piece.dxftype() == "ARC" else (piece.dxf.start, piece.dxf.end)
        for end in ends:
            expect(math.dist((end[0], end[1]), (60, 0)) > 3.03 - 1e-6, f"piece end {end} outside the clip circle")
# SMALL at (63,0): a quarter of its circle lies each side of x = 63; the two quarters on the big crown's side are
# cut back where the circles cross, its horizontal line at x = 63.03.
small = list(inserts[(63, 0)].virtual_entities())
expect(sorted(p.dxftype() for p in small).count("ARC") == 4, "four quarter arcs")
expect(any(p.dxftype() == "LINE" and math.isclose(min(p.dxf.start[0], p.dxf.end[0]), 63.03, abs_tol=1e-6)
           and math.isclose(p.dxf.start[1], 0, abs_tol=1e-9) for p in small), "the cross cut back at 63.03")
loose = [e.dxftype() for e in msp if e.dxftype() not in ("INSERT",) and e.dxf.layer != "树木阴影"]
expect(loose == ["LWPOLYLINE"], f"nothing loose but the region outline: {loose}")
print("ok")
