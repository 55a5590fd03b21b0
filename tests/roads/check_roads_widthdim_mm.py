# A width dimension in a millimetre drawing across a road with edges at ±40000 and ±32000: the line runs 1500
# beyond the outer edges, ticks are 1500 long, and the texts 8000.0, 64000.0 and 8000.0 stand 1502.5 (h / 2 + d,
# h 5) beside the gaps. The cancelled ROADWIDTHDIMTWO left nothing.
import math
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from road_records import load  # noqa: E402

doc, roads = load(sys.argv[1] + "/out.dxf")
on_layer = [e for e in doc.modelspace() if e.dxf.layer == "道路标注"]
(line,) = [e for e in on_layer if e.dxftype() == "LINE"]
assert (round(line.dxf.start.x, 6), round(line.dxf.start.y, 6), round(line.dxf.end.y, 6)) == (50000, 41500, -41500)
texts = sorted((round(t.dxf.align_point.x, 3), round(t.dxf.align_point.y, 3), t.dxf.text) for t in on_layer
               if t.dxftype() == "TEXT")
assert texts == [(48497.5, -36000, "8000.0"), (48497.5, 36000, "8000.0"), (51502.5, 0, "64000.0")], texts
ticks = [e for e in on_layer if e.dxftype() == "LWPOLYLINE"]
assert len(ticks) == 4
for tick in ticks:
    (x0, y0), (x1, y1) = tick.get_points("xy")
    assert abs(math.hypot(x1 - x0, y1 - y0) - 1500) < 1e-6
print("ok")
