# Three references of the 3D car, each with the scale and the rotation given to INSERT.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors
refs = [e for e in doc.modelspace() if e.dxftype() == "INSERT"]
assert [r.dxf.name for r in refs] == ["三维汽车甲"] * 3, [r.dxf.name for r in refs]
for r, x in zip(refs, (1000, 5000, 9000)):
    assert abs(r.dxf.insert.x - x) < 1e-6 and abs(r.dxf.insert.y) < 1e-6, r.dxf.insert
    assert abs(r.dxf.xscale - 1.5) < 1e-9 and abs(r.dxf.yscale - 1.5) < 1e-9, (r.dxf.xscale, r.dxf.yscale)
    assert abs(r.dxf.rotation - 30) < 1e-6, r.dxf.rotation
print("ok")
