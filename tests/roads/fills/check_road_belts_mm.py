# The belt of belts_mm.scr: one closed 4-vertex outline on "分隔带" with the belt record, 3000 wide (the width
# offered in a millimetre drawing, taken with Enter), reaching from x = 0 to x = 40000 along y = 0.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from fill_checks import load  # noqa: E402

doc = load(sys.argv[1] + "/out.dxf")
belts = list(doc.modelspace().query("LWPOLYLINE[layer=='分隔带']"))
assert len(belts) == 1, len(belts)
belt = belts[0]
assert belt.closed and len(belt) == 4
assert [t.value for t in belt.get_xdata("道路分隔带")] == ["{", "分隔带", "是", "}"]
(x0, y0, _), (x1, y1, _), (x2, y2, _), (x3, y3, _) = belt.get_points("xyb")
width = math.hypot(x3 - x0, y3 - y0)
assert math.isclose(width, 3000), width
ends = sorted(((x0 + x3) / 2, (x1 + x2) / 2))
assert math.isclose(ends[0] - width / 2, 0, abs_tol=1e-6) and math.isclose(ends[1] + width / 2, 40000), ends
print("ok")
