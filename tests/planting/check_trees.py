"""Checks the trees of trees.scr: four references of the library tree, scaled to the crown radii typed."""
import math
import sys

import ezdxf
from ezdxf import bbox

from planting_checks import audit_clean, expect

doc = ezdxf.readfile(f"{sys.argv[1]}/out.dxf")
audit_clean(doc)
trees = sorted(doc.modelspace().query("INSERT"), key=lambda e: e.dxf.insert.x)
expect(len(trees) == 4, f"four trees, got {len(trees)}")
name = trees[0].dxf.name
expect(all(t.dxf.name == name for t in trees), "one block for all trees")
# The crown radius at scale 1: from the block's base point to the far X side of its content.
block = doc.blocks[name]
r0 = bbox.extents(block).extmax.x - block.block.dxf.base_point.x
expect(r0 > 0, f"unit crown radius {r0}")
for tree, (x, radius) in zip(trees, [(20, 2.5), (30, 2.5), (40, 2.5), (50, 5)]):
    expect(math.isclose(tree.dxf.insert.x, x) and math.isclose(tree.dxf.insert.y, 20), f"position {tree.dxf.insert}")
    scale = radius / r0
    expect(all(math.isclose(s, scale, rel_tol=1e-9) for s in (tree.dxf.xscale, tree.dxf.yscale, tree.dxf.zscale)),
           f"scale {tree.dxf.xscale} for radius {radius}")
    expect(math.isclose(tree.dxf.rotation, 90, abs_tol=1e-4), f"rotation {tree.dxf.rotation}")
kinds = sorted(e.dxftype() for e in doc.modelspace() if e.dxftype() != "INSERT")
expect(kinds == ["CIRCLE", "LINE"], f"no measuring or dragged reference left: {kinds}")
print("ok")
