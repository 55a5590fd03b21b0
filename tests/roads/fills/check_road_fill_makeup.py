# FILLROADMAKEUP: the only fill is the rectangle's, 60 x 30 = 1800 in the sidewalk colour (2), under everything
# and alone in its "*RoadColor" group: the open area by the road made nothing, the 车道 fill was taken back, the
# question cancelled with Esc filled nothing, and the U before the first pick left the drawing whole.
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from fill_checks import draw_order, groups_of, hatch_area, load  # noqa: E402

doc = load(sys.argv[1] + "/out.dxf")
msp = doc.modelspace()
hatches = list(msp.query("HATCH"))
assert len(hatches) == 1, len(hatches)
fill = hatches[0]
assert fill.dxf.layer == "道路色块填充" and fill.dxf.color == 2
assert fill.dxf.pattern_name == "SOLID" and fill.dxf.solid_fill == 1
assert abs(hatch_area(fill) - 1800) < 1e-6, hatch_area(fill)
assert draw_order(doc)[0] is fill
assert [g for g in groups_of(doc) if fill in g] == [[fill]]
rectangles = [e for e in msp.query("LWPOLYLINE") if e.dxf.layer == "0"]
assert len(rectangles) == 1 and rectangles[0].closed
assert len(msp.query("LWPOLYLINE[layer=='道路中心线']")) == 1
print("ok")
