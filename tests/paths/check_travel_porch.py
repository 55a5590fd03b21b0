# The walkway (0,0)-(10,0)-(10,4), width 3, handrails 0.2: two bands, each the
# side line's own band closed back on its first point, on layer "游廊" with
# colour 7 and lineweight 0; its left side line bends at (8.5,1.5), its right
# one at (11.5,-1.5).
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
bands = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
assert len(bands) == 2 and len(msp) == 2, [e.dxftype() for e in msp]
want = [
    [(0, 1.6), (8.4, 1.6), (8.4, 4), (8.6, 4), (8.6, 1.4), (0, 1.4), (0, 1.6)],
    [(0, -1.4), (11.4, -1.4), (11.4, 4), (11.6, 4), (11.6, -1.6), (0, -1.6), (0, -1.4)],
]
for band, expected in zip(bands, want):
    got = list(band.get_points("xy"))
    assert len(got) == len(expected), got
    for (x, y), (ex, ey) in zip(got, expected):
        assert abs(x - ex) < 1e-6 and abs(y - ey) < 1e-6, (got, expected)
    assert band.dxf.layer == "游廊" and band.dxf.color == 7 and band.dxf.lineweight == 0
    assert not band.closed
assert doc.header["$CLAYER"] == "0"
print("ok")
