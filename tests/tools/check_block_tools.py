# The block tools on a drawing of three TREE references at (0,0), (10,0) and
# (20,0) (scale 2, 3), a footpath line (0,-20)-(10,-20), a bench circle and
# seat line, and a 2 by 2 square at (60,0); each value computed by hand.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
inserts = list(msp.query("INSERT"))


def at(x, y):
    found = [e for e in inserts if abs(e.dxf.insert.x - x) < 1e-6 and abs(e.dxf.insert.y - y) < 1e-6]
    assert found, (x, y, [(e.dxf.name, e.dxf.insert) for e in inserts])
    return found


def kinds(name):
    return sorted(e.dxftype() for e in doc.blocks.get(name))


# The first tree: still TREE (the cancelled edit was undone), red, and its block's entities red.
first = at(0, 0)
trees = [e for e in first if e.dxf.name == "TREE"]
assert len(trees) == 1 and trees[0].dxf.color == 1, [(e.dxf.name, e.dxf.color) for e in first]
assert all(e.dxf.color == 1 for e in doc.blocks.get("TREE")), "block not recoloured"
# Three trees at a quarter, half and three quarters of the path, with the picked tree's scale 1.
for x in (2.5, 5, 7.5):
    (tree,) = at(x, -20)
    assert tree.dxf.name == "TREE" and tree.dxf.xscale == 1 and tree.dxf.yscale == 1, (x, tree.dxf.name)
# Bollards every 3: an anonymous block of the square about its corner (60,0).
for x in (3, 6, 9):
    (bollard,) = at(x, -20)
    assert bollard.dxf.name.startswith("*"), bollard.dxf.name
    (square,) = doc.blocks.get(bollard.dxf.name)
    assert [tuple(round(c, 6) for c in p) for p in square.get_points("xy")] == [(60, 0), (62, 0), (62, 2), (60, 2)]
    assert doc.blocks.get(bollard.dxf.name).block.dxf.base_point.isclose((60, 0, 0))
# The bench: one reference at the origin on the circle's layer; circle and seat line now in its block.
bench = [e for e in at(0, 0) if e.dxf.name != "TREE"]
assert len(bench) == 1 and bench[0].dxf.layer == "小品", [(e.dxf.name, e.dxf.layer) for e in bench]
assert kinds(bench[0].dxf.name) == ["CIRCLE", "LINE"], kinds(bench[0].dxf.name)
assert not msp.query("CIRCLE"), "bench circle left in model space"
# The second tree: rebuilt as an anonymous block at (10,0), scale 1, holding its circle and line and the square;
# it keeps its layer and its nursery record.
(second,) = at(10, 0)
assert second.dxf.name.startswith("*") and second.dxf.xscale == 1, (second.dxf.name, second.dxf.xscale)
assert second.dxf.layer == "乔木", second.dxf.layer
assert [tuple(t) for t in second.get_xdata("苗木")] == [(1000, "银杏"), (1040, 12.5)], second.get_xdata("苗木")
assert kinds(second.dxf.name) == ["CIRCLE", "LINE", "LWPOLYLINE"], kinds(second.dxf.name)
circle = next(e for e in doc.blocks.get(second.dxf.name) if e.dxftype() == "CIRCLE")
assert circle.dxf.center.isclose((10, 0, 0)) and abs(circle.dxf.radius - 1) < 1e-9, circle.dxf.center
assert not msp.query("LWPOLYLINE"), "square left in model space"
# The enlarged tree: scale 1.5 each way, pointed at a block of the path line about (0,-20).
(third,) = at(20, 0)
assert third.dxf.name.startswith("*"), third.dxf.name
assert (third.dxf.xscale, third.dxf.yscale, third.dxf.zscale) == (1.5, 1.5, 1.5), third.dxf.xscale
assert kinds(third.dxf.name) == ["LINE"]
assert doc.blocks.get(third.dxf.name).block.dxf.base_point.isclose((0, -20, 0))
assert len(msp.query("LINE")) == 1, "footpath line"
# The trees mirrored in X and in Y at factor 2, still mirrored; the tree on the locked layer as it was.
for x, factors in ((0, (-2, 2, 2)), (10, (2, -2, 2)), (20, (1, 1, 1))):
    (tree,) = at(x, 80)
    assert (tree.dxf.xscale, tree.dxf.yscale, tree.dxf.zscale) == factors, (x, tree.dxf.xscale, tree.dxf.yscale)
print("ok")
