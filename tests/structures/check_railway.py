# Railways 0.5 wide with intervals of 4, on layer "铁路", the centre lines gone:
# - (0,0)-(10,0): lines at y = +-0.0625 and +-0.125, division points 0, 4, 8: one block from 0 to 4, 0.125 wide;
#   the interval from 8 to 10 stays white;
# - (0,10)-(3,10)-(3,19), 12 long: division points 0, 4, 8, 12: a block from 0 to 4 bending at the corner,
#   (0,10)-(3,10)-(3,11), and one from 8 to 12, (3,15)-(3,19);
# each railway is one group; the layer that was current is current again.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
entities = list(msp)
assert all(e.dxf.layer == "铁路" and e.dxftype() == "LWPOLYLINE" for e in entities), [
    (e.dxftype(), e.dxf.layer) for e in entities]


def points(e):
    return [tuple(round(v, 6) for v in p[:2]) for p in e.get_points()]


blocks = sorted(points(e) for e in entities if abs(e.dxf.const_width - 0.125) < 1e-9)
assert blocks == [[(0, 0), (4, 0)], [(0, 10), (3, 10), (3, 11)], [(3, 15), (3, 19)]], blocks
lines = [e for e in entities if e.dxf.const_width == 0]
straight = sorted(points(e)[0][1] for e in lines if len(e) == 2)
assert straight == [-0.125, -0.0625, 0.0625, 0.125], straight
assert sorted(points(e)[0][1] for e in lines if len(e) == 3) == [9.875, 9.9375, 10.0625, 10.125]
for e in lines:
    assert e.dxf.get("linetype", "ByLayer").lower() == "continuous", e.dxf.get("linetype")
groups = sorted(len(list(g)) for _, g in doc.groups)
assert groups == [5, 6], groups
assert doc.header["$CLAYER"] == "0"
print("ok", len(entities), "pieces")
