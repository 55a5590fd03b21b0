# The stepped paths. The first, (0,0)-(5,0) with width 2, treads 1 apart in
# flights of two (2.9 typed, 2 kept) after landings of 1: edges at y = +-1 and
# treads at x = 2, 3 and 5. The second bends at (10,20): its first segment is
# cut back to x = 9 with treads at x = 1..9, its second starts at y = 21 with
# treads at y = 22..30 from x = 9 to 11. Each path is one group; its pieces
# lie on the layer current before the command; the preview left nothing.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
lines = [e for e in msp if e.dxftype() == "LINE"]
edges = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
assert len(edges) == 4 and len(lines) == 3 + 18, (len(edges), len(lines))
assert len(msp) == len(edges) + len(lines), [e.dxftype() for e in msp]


def near(p, x, y):
    return abs(p[0] - x) < 1e-6 and abs(p[1] - y) < 1e-6


first = [(e.dxf.start, e.dxf.end) for e in lines[:3]]
for (s, t), x in zip(first, (2, 3, 5)):
    assert near(s, x, 1) and near(t, x, -1), (s, t)
second = [(e.dxf.start, e.dxf.end) for e in lines[3:]]
for k in range(9):
    s, t = second[k]
    assert near(s, k + 1, 21) and near(t, k + 1, 19), (s, t)
    s, t = second[k + 9]
    assert near(s, 9, k + 22) and near(t, 11, k + 22), (s, t)
edge_points = [
    [(0, 1), (5, 1)],
    [(0, -1), (5, -1)],
    [(0, 21), (9, 21), (9, 30)],
    [(0, 19), (11, 19), (11, 30)],
]
for e, want in zip(edges, edge_points):
    got = list(e.get_points("xy"))
    assert len(got) == len(want) and all(near(p, *q) for p, q in zip(got, want)), (got, want)
    assert abs(e.dxf.const_width - 0.35) < 1e-9 or all(abs(w - 0.35) < 1e-9 for p in e.get_points("se") for w in p)
for e in msp:
    assert e.dxf.layer == "0", e.dxf.layer
assert "台阶道路" in doc.layers
groups = [g for _, g in doc.groups]
assert sorted(len(g) for g in groups) == [5, 20], [len(g) for g in groups]
print("ok", len(lines), "treads")
