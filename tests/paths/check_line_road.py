# The straight paths: edges at plus and minus half the width with the bend's
# corners where the offset lines meet, (9,1) inside and (11,-1) outside; the
# top-justified path keeps its picked line as its left edge; nothing of the
# path entity or of the cancelled runs remains.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
assert not [e for e in msp if e.dxftype() != "LWPOLYLINE"], [e.dxftype() for e in msp]
edges = [list(e.get_points("xy")) for e in msp]
assert len(edges) == 4, edges
want = [
    [(0, 1), (9, 1), (9, 10)],
    [(0, -1), (11, -1), (11, 10)],
    [(0, 30), (20, 30)],
    [(0, 28), (20, 28)],
]
for got, expected in zip(edges, want):
    assert len(got) == len(expected), (got, expected)
    for (x, y), (ex, ey) in zip(got, expected):
        assert abs(x - ex) < 1e-6 and abs(y - ey) < 1e-6, (got, expected)
for e in msp:
    assert e.dxf.layer == "直道", e.dxf.layer
    assert e.dxf.color == 7 and e.dxf.lineweight == 35, (e.dxf.color, e.dxf.lineweight)
    assert abs(e.dxf.const_width - 0.1) < 1e-9, e.dxf.const_width
assert doc.header["$CLAYER"] == "0", doc.header["$CLAYER"]
print("ok", len(edges), "edges")
