"""Checks the grove of bamboo.scr: references of block 竹 scaled so that the clump stands 3 high, green on layer
竹, each one's box inside the circle of radius 10 about 200,0 and clear of the square 203,3-207,7, no two boxes'
outlines crossing, all in one group; the block's own entities green; the filtered line gets none."""
import math
import sys

import ezdxf
from ezdxf import bbox

from planting_checks import audit_clean, expect

run = sys.argv[1]
doc = ezdxf.readfile(f"{run}/out.dxf")
audit_clean(doc)
msp = doc.modelspace()

block = doc.blocks.get("竹")
expect(block is not None, "the block 竹 is defined")
expect(all(e.dxf.color == 3 for e in block), "the block's entities are green")
box = bbox.extents(block)
height = box.extmax.y - box.extmin.y
scale = 3 / height

groves = [e for e in msp.query("INSERT") if e.dxf.name == "竹"]
expect(len(groves) > 10, f"a grove, got {len(groves)}")
boxes = []
for g in groves:
    expect(g.dxf.layer == "竹" and g.dxf.color == 3, "green bamboo on 竹")
    expect(abs(g.dxf.xscale - scale) < 1e-9 and abs(g.dxf.yscale - scale) < 1e-9, f"scale {g.dxf.xscale} ~ {scale}")
    expect(g.dxf.rotation == 0, "turned by the world UCS's angle 0")
    x, y = g.dxf.insert.x, g.dxf.insert.y
    b = (x + scale * box.extmin.x, y + scale * box.extmin.y, x + scale * box.extmax.x, y + scale * box.extmax.y)
    expect(all(math.hypot(cx - 200, cy) < 10 for cx in (b[0], b[2]) for cy in (b[1], b[3])), f"bamboo at {x},{y} inside")
    expect(b[2] < 203 or b[0] > 207 or b[3] < 3 or b[1] > 7, f"bamboo at {x},{y} clear of the square")
    boxes.append(b)


def outlines_meet(a, b):
    overlap = a[0] <= b[2] and a[2] >= b[0] and a[1] <= b[3] and a[3] >= b[1]
    inside = lambda p, q: p[0] > q[0] and p[2] < q[2] and p[1] > q[1] and p[3] < q[3]
    return overlap and not inside(a, b) and not inside(b, a)


for i, a in enumerate(boxes):
    for b in boxes[i + 1:]:
        expect(not outlines_meet(a, b), "no two bamboos' outlines cross")

handles = {g.dxf.handle for g in groves}
groups = [g for _, g in doc.groups if handles & {e.dxf.handle for e in g}]
expect(len(groups) == 1 and {e.dxf.handle for e in groups[0]} == handles, "one group holds the grove")
print("bamboo ok")
