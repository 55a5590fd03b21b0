# DRAWREDLINE and REDLINEBACK: the red line is a closed lightweight polyline of four vertices in colour 1 on
# "规划红线", width 0.7, linetype ACAD_ISO11W100, marked "规划红线"/"红线" = "tarvoPlot"; plot 2's south edge moved
# up by 10 and its area rewritten as 9000 / 10000 ha; the red line's closing edge set back and taken back,
# then the whole line offset inward by 5; plot 3,
# whose set-back was refused, is as it was. The block outline set back all round by 5 loses its cut corner's
# short edge, and its arc of radius 130 about (650,-70) becomes one of 125 meeting the sides at x 605 and 695;
# its copy facing down comes out alike in the world, 100 higher, still facing down.
import math
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import world_xyb  # noqa: E402

run = sys.argv[1]
doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()


def record(entity, app):
    tags = entity.get_xdata(app) if entity.has_xdata(app) else []
    values = [v for code, v in tags if code == 1000]
    return dict(zip(values[0::2], values[1::2]))


def points(entity):
    return sorted((round(x, 6), round(y, 6)) for x, y, *_ in entity.get_points())


reds = [e for e in msp.query("LWPOLYLINE") if e.has_xdata("规划红线")]
assert len(reds) == 1, len(reds)
red = reds[0]
assert red.closed and red.dxf.layer == "规划红线" and red.dxf.color == 1
assert red.dxf.linetype.upper() == "ACAD_ISO11W100", red.dxf.linetype
assert abs(red.dxf.const_width - 0.7) < 1e-9
assert record(red, "规划红线") == {"红线": "tarvoPlot"}, record(red, "规划红线")
assert points(red) == [(5, 305), (5, 345), (95, 305), (95, 345)], points(red)

plot2 = [e for e in msp.query("LWPOLYLINE") if record(e, "地块类").get("地块编号") == "2"]
assert len(plot2) == 1
assert points(plot2[0]) == [(200, 10), (200, 100), (300, 10), (300, 100)], points(plot2[0])
assert record(plot2[0], "地块类")["地块面积"] == "0.9000", record(plot2[0], "地块类")
plot3 = [e for e in msp.query("LWPOLYLINE") if record(e, "地块类").get("地块编号") == "3"]
assert points(plot3[0]) == [(400, 0), (400, 100), (500, 0), (500, 100)], points(plot3[0])
assert record(plot3[0], "地块类")["地块面积"] == "1.0000"
half = math.asin(45 / 125)
top = round(-70 + 125 * math.cos(half), 6)
set_back = [(605, 5, 0), (695, 5, 0), (695, top, round(math.tan(half / 2), 6)), (605, top, 0)]
(block,) = [e for e in msp.query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, 0, 1)) and e[0][0] > 550]
assert world_xyb(block) == set_back, world_xyb(block)
(facing_down,) = [e for e in msp.query("LWPOLYLINE") if e.dxf.extrusion.isclose((0, 0, -1))]
assert facing_down.closed
assert world_xyb(facing_down) == [(x, y + 100, b) for x, y, b in set_back], world_xyb(facing_down)
print("ok")
