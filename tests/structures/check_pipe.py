# Two pipes, each one polyline on the current layer: constant width 0.5, colour 1 (red), linetype DASHED, which
# the drawing took from the install's acad.lin with its dashes.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
pipes = list(doc.modelspace())
assert [e.dxftype() for e in pipes] == ["LWPOLYLINE", "LWPOLYLINE"], [e.dxftype() for e in pipes]
shapes = sorted([tuple(round(v, 6) for v in p[:2]) for p in e.get_points()] for e in pipes)
assert shapes == [[(0, 0), (20, 0), (20, 10)], [(0, 20), (20, 20)]], shapes
for pipe in pipes:
    assert pipe.dxf.layer == "0"
    assert pipe.dxf.color == 1, pipe.dxf.color
    assert pipe.dxf.linetype.upper() == "DASHED", pipe.dxf.linetype
    assert all(abs(p[2] - 0.5) < 1e-9 and abs(p[3] - 0.5) < 1e-9 for p in pipe.get_points()) or \
        abs(pipe.dxf.const_width - 0.5) < 1e-9
dashed = doc.linetypes.get("DASHED")
assert dashed is not None and len(dashed.pattern_tags.tags) > 0
print("ok")
