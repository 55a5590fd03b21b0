"""Checks the drawing that boundary_hatch.scr saved: the traced outlines, the
hatches with their islands and areas, and that refused commands made nothing."""
import math
import sys

import ezdxf

CAP = 1600 * math.acos(0.5) - 20 * math.sqrt(1200)  # under the arc, inside the rectangle
ISLAND = 25 * math.pi


def outline_area(points):
    """Signed area of a closed outline of (x, y, bulge) vertices."""
    total = 0.0
    for i, (x1, y1, b) in enumerate(points):
        x2, y2 = points[(i + 1) % len(points)][:2]
        total += (x1 * y2 - x2 * y1) / 2
        if b:
            theta = 4 * math.atan(b)
            chord = math.hypot(x2 - x1, y2 - y1)
            r = chord / (2 * math.sin(abs(theta) / 2))
            total += math.copysign(r * r * (abs(theta) - math.sin(abs(theta))) / 2, b)
    return total


def hatch_area(hatch):
    areas = [abs(outline_area([tuple(v) for v in p.vertices])) for p in hatch.paths]
    return areas[0] - sum(areas[1:])


doc = ezdxf.readfile(sys.argv[1])
errors = []
if doc.audit().has_errors:
    errors.append("audit reports errors")
msp = list(doc.modelspace())
kinds = [e.dxftype() for e in msp]
want = ["LWPOLYLINE", "ARC", "CIRCLE", "HATCH", "LWPOLYLINE", "LWPOLYLINE", "HATCH"]
if kinds != want:
    errors.append(f"entities {kinds}, expected {want}")
else:
    rect, arc, circle, solid, island, outer, pattern = msp
    points = list(outer.get_points("xyb"))
    if not outer.closed or not math.isclose(outline_area(points), 6000 - CAP, abs_tol=1e-6):
        errors.append(f"outer boundary {points}")
    if sum(1 for p in points if p[2]) != 1:
        errors.append("the arc is not kept as one bulge")
    if not math.isclose(outline_area(list(island.get_points("xyb"))), ISLAND, abs_tol=1e-6):
        errors.append("island outline")
    if (pattern.dxf.pattern_name, pattern.dxf.solid_fill, pattern.dxf.pattern_scale, pattern.dxf.pattern_angle) != (
            "ANSI31", 0, 2, 45):
        errors.append(f"pattern {pattern.dxf.pattern_name} {pattern.dxf.solid_fill} {pattern.dxf.pattern_scale} "
                      f"{pattern.dxf.pattern_angle}")
    if len(pattern.paths) != 2 or not math.isclose(hatch_area(pattern), 6000 - CAP - ISLAND, abs_tol=1e-6):
        errors.append(f"pattern hatch area {hatch_area(pattern)}")
    if not pattern.dxf.associative or set(pattern.paths[0].source_boundary_objects) != {rect.dxf.handle, arc.dxf.handle}:
        errors.append("pattern hatch does not keep its boundary objects")
    if solid.dxf.pattern_name != "SOLID" or solid.dxf.solid_fill != 1 or not math.isclose(hatch_area(solid), 6000 - ISLAND, abs_tol=1e-6):
        errors.append(f"solid hatch area {hatch_area(solid)}")
for e in errors:
    print(e)
sys.exit(1 if errors else 0)
