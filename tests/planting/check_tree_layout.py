"""Checks tree_layout.scr: the rectangular, circular and random layouts, each one group of trees on layer "树"."""
import math
import sys

import ezdxf
from ezdxf import bbox

from planting_checks import audit_clean, expect

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
groups = [list(group) for _, group in doc.groups]
expect(len(groups) == 4, f"four groups, got {len(groups)}")
rect, ring, scattered, half_ring = groups
trees = rect + ring + scattered + half_ring
name = rect[0].dxf.name
extents = bbox.extents(doc.blocks[name])
scale = 1.5 / (extents.extmax.x - extents.extmin.x)
for tree in trees:
    expect(tree.dxftype() == "INSERT" and tree.dxf.name == name, f"a tree of the library block: {tree.dxftype()}")
    expect(tree.dxf.layer == "树", f"tree on layer 树: {tree.dxf.layer}")
    expect(all(math.isclose(s, scale, rel_tol=1e-9) for s in (tree.dxf.xscale, tree.dxf.yscale)),
           f"crown diameter 1.5: scale {tree.dxf.xscale}, expected {scale}")
    expect(math.isclose(tree.dxf.rotation, 0, abs_tol=1e-9), "no rotation")


def places(group):
    return sorted((round(t.dxf.insert.x, 6), round(t.dxf.insert.y, 6)) for t in group)


expect(places(rect) == sorted((x, y) for x in (0, 3, 6, 9) for y in (0, 3, 6)), f"rectangular array {places(rect)}")
# The places turn by a quarter of 360 degrees taken as 360 × 3.1415926 / 180: a few millionths off the axes.
expected_ring = sorted((30 + r * dx, 30 + r * dy) for r in (5, 10) for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
expect(len(ring) == 8 and all(math.isclose(a, b, abs_tol=1e-4) for p, q in zip(places(ring), expected_ring)
                              for a, b in zip(p, q)), f"circular array {places(ring)}")
# The last random pass: 3 trees, each a whole crown diameter (1.5) inside the square (-1,-1)-(10,7).
expect(len(scattered) == 3, f"three random trees, got {len(scattered)}")
for x, y in places(scattered):
    expect(-1 + 1.5 < x < 10 - 1.5 and -1 + 1.5 < y < 7 - 1.5, f"random tree clear of the boundary at {(x, y)}")
# The half ring: 60 + 5 cos a, 30 + 5 sin a for a = -180, -135, -90, -45 (with the absolute value of -180 they
# would stand on the northern half).
half = 5 / math.sqrt(2)
expected_half = sorted([(55, 30), (60 - half, 30 - half), (60, 25), (60 + half, 30 - half)])
expect(len(half_ring) == 4 and all(math.isclose(a, b, abs_tol=1e-4) for p, q in zip(places(half_ring), expected_half)
                                   for a, b in zip(p, q)), f"half ring {places(half_ring)}")
on_tree_layer = [e for e in doc.modelspace() if e.dxf.layer == "树"]
expect(len(on_tree_layer) == 27, f"only the kept trees on layer 树: {len(on_tree_layer)}")
print("ok")
