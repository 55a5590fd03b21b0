"""Checks the grove of bamboo.scr: references of block 竹 scaled so that the clump stands 3 high, green on layer
竹; every bamboo's outline (its block's circles and leaf outlines, placed) inside the circle of radius 10 about
200,0 and clear of the square 203,3-207,7, no two bamboos' outlines crossing, all in one group; the block's own
entities green. The grove of the area traced around 268,6: every bamboo inside the rectangle 260,0-276,12, in a
group of its own. The bed 300,0-330,20, planted at density 1 after the density 10 planted nothing: every bamboo inside
it, in a group of its own."""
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
scale = 3 / (box.extmax.y - box.extmin.y)


def pieces_of(insert):
    """The placed circles (centre, radius) and segments ((x0, y0), (x1, y1)) of a bamboo."""
    x, y, s = insert.dxf.insert.x, insert.dxf.insert.y, insert.dxf.xscale
    circles, segments = [], []
    for e in block:
        if e.dxftype() == "CIRCLE":
            circles.append(((x + s * e.dxf.center.x, y + s * e.dxf.center.y), s * e.dxf.radius))
        elif e.dxftype() == "LWPOLYLINE":
            pts = [(x + s * px, y + s * py) for px, py in e.get_points("xy")]
            segments += list(zip(pts, pts[1:] + pts[:1] if e.closed else pts[1:]))
    return circles, segments


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def segments_meet(p, q):
    (a, b), (c, d) = p, q
    d1, d2, d3, d4 = cross(c, d, a), cross(c, d, b), cross(a, b, c), cross(a, b, d)
    return d1 * d2 <= 0 and d3 * d4 <= 0 and not (d1 == d2 == 0)


def circle_meets_segment(circle, seg):
    (cx, cy), r = circle
    (ax, ay), (bx, by) = seg
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((cx - ax) * dx + (cy - ay) * dy) / (dx * dx + dy * dy or 1)))
    near = math.hypot(ax + t * dx - cx, ay + t * dy - cy)
    far = max(math.hypot(ax - cx, ay - cy), math.hypot(bx - cx, by - cy))
    return near <= r <= far


def circles_meet(c1, c2):
    d = math.hypot(c1[0][0] - c2[0][0], c1[0][1] - c2[0][1])
    return abs(c1[1] - c2[1]) <= d <= c1[1] + c2[1]


def outlines_meet(a, b):
    (ca, sa), (cb, sb) = a, b
    return (any(circles_meet(x, y) for x in ca for y in cb) or any(circle_meets_segment(x, t) for x in ca for t in sb)
            or any(circle_meets_segment(y, t) for y in cb for t in sa) or any(segments_meet(t, u) for t in sa for u in sb))


island = [((203, 3), (207, 3)), ((207, 3), (207, 7)), ((207, 7), (203, 7)), ((203, 7), (203, 3))]
bamboo = [e for e in msp.query("INSERT") if e.dxf.name == "竹"]
groves = [e for e in bamboo if e.dxf.insert.x < 250]
traced = [e for e in bamboo if 250 <= e.dxf.insert.x < 290]
bed = [e for e in bamboo if e.dxf.insert.x >= 290]
expect(len(groves) > 10, f"a grove, got {len(groves)}")
outlines = []
for g in groves:
    expect(g.dxf.layer == "竹" and g.dxf.color == 3, "green bamboo on 竹")
    expect(abs(g.dxf.xscale - scale) < 1e-9 and abs(g.dxf.yscale - scale) < 1e-9, f"scale {g.dxf.xscale} ~ {scale}")
    expect(g.dxf.rotation == 0, "turned by the world UCS's angle 0")
    circles, segments = pieces_of(g)
    x, y = g.dxf.insert.x, g.dxf.insert.y
    expect(all(math.hypot(c[0] - 200, c[1]) + r < 10 for c, r in circles), f"bamboo at {x},{y} inside the circle")
    expect(all(math.hypot(p[0] - 200, p[1]) < 10 for seg in segments for p in seg), f"bamboo at {x},{y} inside")
    expect(not outlines_meet((circles, segments), ([], island)), f"bamboo at {x},{y} clear of the square's sides")
    expect(not (203 < x < 207 and 3 < y < 7), f"bamboo at {x},{y} not on the island")
    outlines.append((circles, segments))

for grove, what, (x0, y0, x1, y1) in ((traced, "the traced area", (260, 0, 276, 12)), (bed, "the bed", (300, 0, 330, 20))):
    expect(len(grove) > 3, f"a grove in {what}, got {len(grove)}")
    for g in grove:
        circles, segments = pieces_of(g)
        points = [c for c, _ in circles] + [p for seg in segments for p in seg]
        expect(all(x0 < x < x1 and y0 < y < y1 for x, y in points), f"bamboo at {g.dxf.insert} inside {what}")
        outlines.append((circles, segments))

for i, a in enumerate(outlines):
    for b in outlines[i + 1:]:
        expect(not outlines_meet(a, b), "no two bamboos' outlines cross")

for grove in (groves, traced, bed):
    handles = {g.dxf.handle for g in grove}
    groups = [g for _, g in doc.groups if handles & {e.dxf.handle for e in g}]
    expect(len(groups) == 1 and {e.dxf.handle for e in groups[0]} == handles, "one group holds each grove")
print("bamboo ok")
