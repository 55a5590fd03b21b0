# What the fill checks share: the drawing, the fill hatches per layer, their loops and records.
import sys

import ezdxf
from ezdxf import path


def load():
    doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
    assert not doc.audit().has_errors, "audit errors"
    return doc


def record(entity, app):
    tags = entity.get_xdata(app) if entity.has_xdata(app) else []
    values = [v for code, v in tags if code == 1000]
    return dict(zip(values[0::2], values[1::2]))


def hatches_on(msp, layer):
    return [e for e in msp.query("HATCH") if e.dxf.layer == layer]


def loop_boxes(hatch):
    """The box of each loop, sorted: ((xmin, ymin), (xmax, ymax))."""
    boxes = []
    for loop in path.from_hatch(hatch):
        pts = list(loop.flattening(0.001))
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        boxes.append(((round(min(xs), 3), round(min(ys), 3)), (round(max(xs), 3), round(max(ys), 3))))
    return sorted(boxes)


def check_fill(hatch, pattern, color, boxes, scale=None):
    assert hatch.dxf.pattern_name == pattern, hatch.dxf.pattern_name
    # A colour block is a solid fill, every other a pattern fill.
    assert hatch.dxf.solid_fill == (1 if pattern == "SOLID" else 0), (pattern, hatch.dxf.solid_fill)
    assert hatch.dxf.color == color, (pattern, hatch.dxf.color)
    if scale is not None:
        assert abs(hatch.dxf.pattern_scale - scale) < 1e-9, hatch.dxf.pattern_scale
    assert loop_boxes(hatch) == sorted(boxes), loop_boxes(hatch)
    assert record(hatch, "地块填充") == {"填充": "tarvoPlot"}, record(hatch, "地块填充")
