# The L path (0,0)-(10,0)-(10,10) of width 2 is replaced by its closed outline
# (0,1) (9,1) (9,10) (11,10) (11,-1) (0,-1) with the source's layer, colour,
# linetype and lineweight; the strip tapering from 2 to 0 by the triangle
# (0,21) (10,20) (0,19); the arc path and the line stay; layer "0" is current.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
polylines = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
closed = [e for e in polylines if e.closed]
assert len(closed) == 2, [list(e.get_points("xy")) for e in polylines]


def near(got, want):
    return len(got) == len(want) and all(abs(x - a) < 1e-6 and abs(y - b) < 1e-6 for (x, y), (a, b) in zip(got, want))


path = next(e for e in closed if len(e) == 6)
assert near(list(path.get_points("xy")), [(0, 1), (9, 1), (9, 10), (11, 10), (11, -1), (0, -1)]), list(path.get_points("xy"))
assert path.dxf.layer == "园路" and path.dxf.color == 3, (path.dxf.layer, path.dxf.color)
assert path.dxf.linetype.upper() == "DASHED" and path.dxf.lineweight == 35, (path.dxf.linetype, path.dxf.lineweight)
assert all(abs(w) < 1e-12 for p in path.get_points("se") for w in p), "outline has width"
strip = next(e for e in closed if len(e) == 3)
assert near(list(strip.get_points("xy")), [(0, 21), (10, 20), (0, 19)]), list(strip.get_points("xy"))
assert strip.dxf.layer == "0"
arc_path = [e for e in polylines if not e.closed]
assert len(arc_path) == 1 and abs(list(arc_path[0].get_points("b"))[1][0] - 1) < 1e-9, "arc path changed"
assert len([e for e in msp if e.dxftype() == "LINE"]) == 1
assert len(msp.query("POLYLINE")) == 1, "3D polyline changed"
assert doc.header["$CLAYER"] == "0", doc.header["$CLAYER"]
print("ok")
