# What the fill checks share: areas of solid hatches from their boundary paths, and the draw order of model
# space as the CAD host would draw it.
import math

import ezdxf


def load(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.has_errors, [str(e) for e in auditor.errors]
    return doc


def path_area(vertices):
    """Signed area of a closed polyline path of (x, y, bulge) vertices, arcs included."""
    area = 0.0
    for i, (x1, y1, bulge) in enumerate(vertices):
        x2, y2 = vertices[(i + 1) % len(vertices)][:2]
        area += (x1 * y2 - x2 * y1) / 2
        if bulge:
            chord = math.hypot(x2 - x1, y2 - y1)
            theta = 4 * math.atan(bulge)
            radius = chord / 2 / math.sin(theta / 2)
            area += radius * radius * (theta - math.sin(theta)) / 2
    return area


def hatch_area(hatch):
    return abs(sum(path_area([tuple(v) for v in p.vertices]) for p in hatch.paths))


def draw_order(doc):
    """Model space's entities, first drawn first: sort handles where the draw-order table gives one."""
    msp = doc.modelspace()
    sort = {h: s for h, s in msp.get_redraw_order()}
    return sorted(msp, key=lambda e: int(sort.get(e.dxf.handle, e.dxf.handle), 16))


def groups_of(doc):
    return [list(group) for _, group in doc.groups]
