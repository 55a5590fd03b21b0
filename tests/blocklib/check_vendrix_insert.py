# The references the insert script placed: four trees with scale 2.5 turned a
# quarter, the first where it was dragged and the copies where they were
# picked, and one car with scale 2 turned a quarter; the block definitions
# hold the library drawings' entities.
import math
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
refs = [e for e in doc.modelspace() if e.dxftype() == "INSERT"]
trees = [r for r in refs if r.dxf.name == "平面树1甲"]
cars = [r for r in refs if r.dxf.name == "平面车乙"]
assert len(trees) == 4 and len(cars) == 1, [r.dxf.name for r in refs]
for r, x in zip(trees, (1000, 5000, 9000, 13000)):
    assert abs(r.dxf.insert.x - x) < 1e-6 and abs(r.dxf.insert.y - 1000) < 1e-6, r.dxf.insert
    assert abs(r.dxf.xscale - 2.5) < 1e-9 and abs(r.dxf.yscale - 2.5) < 1e-9 and abs(r.dxf.zscale - 2.5) < 1e-9
    assert abs(r.dxf.rotation - 90) < 1e-4, r.dxf.rotation
car = cars[0]
assert abs(car.dxf.insert.x - 20000) < 1e-6 and abs(car.dxf.insert.y) < 1e-6, car.dxf.insert
# Variant B of the car reaches 2300 * 1.6 to the right: the pick at 4600 is 1.25 times that.
assert abs(car.dxf.xscale - 4600 / 3680) < 1e-9, car.dxf.xscale
assert abs(car.dxf.rotation - 90) < 1e-4, car.dxf.rotation
assert len(doc.blocks.get("平面树1甲")) > 0
print("ok", len(refs), "references")
