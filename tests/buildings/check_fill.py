# FILLARCH on a 20 x 20 building of width 0.7 and height 20: the plan fill inset by 0.35 in colour 2, two
# shadow quadrilaterals swept 0.5 x 20 = 10 towards 45 degrees from the east and north walls of the outline
# 0.35 outside, in colour 7, grouped in one "*建筑阴影" group; all on the layer "建筑填充", nothing left of the
# helper outlines.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
d = 10 / math.sqrt(2)


def outline(h):
    path = h.paths[0]
    if hasattr(path, "vertices"):
        return [(round(v[0], 3), round(v[1], 3)) for v in path.vertices]
    return [(round(e.start.x, 3), round(e.start.y, 3)) for e in path.edges]


hatches = [e for e in msp if e.dxftype() == "HATCH"]
assert all(h.dxf.layer == "建筑填充" and h.dxf.pattern_name == "SOLID" and h.dxf.solid_fill == 1 for h in hatches)
plan = [h for h in hatches if h.dxf.color == 2]
shadows = [h for h in hatches if h.dxf.color == 7]
assert len(plan) == 1 and len(shadows) == 2, [(h.dxf.color, outline(h)) for h in hatches]
assert outline(plan[0]) == [(0.35, 0.35), (19.65, 0.35), (19.65, 19.65), (0.35, 19.65)]
r = lambda x: round(x, 3)
assert sorted(outline(h) for h in shadows) == sorted([
    [(20.35, -0.35), (r(20.35 + d), r(-0.35 + d)), (r(20.35 + d), r(20.35 + d)), (20.35, 20.35)],
    [(-0.35, 20.35), (20.35, 20.35), (r(20.35 + d), r(20.35 + d)), (r(-0.35 + d), r(20.35 + d))],
]), [outline(h) for h in shadows]
groups = [(name, [e.dxf.handle for e in g]) for name, g in doc.groups]
assert len(groups) == 1 and sorted(groups[0][1]) == sorted(h.dxf.handle for h in shadows), groups
# Only the building outline and the circle remain besides the hatches.
assert sorted(e.dxftype() for e in msp if e.dxftype() != "HATCH") == ["CIRCLE", "LWPOLYLINE"]
print("ok")
