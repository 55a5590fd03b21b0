"""Writes the start drawing of the schedule scripts: `make_plan.py OUT.dxf`.

Hatches (areas by hand): ANSI31 on 铺装, a 10×10 square with a 4×4 island (84); ansi31 on 草地, 5×5 (25); ANSI31 on
the layer 关闭, which is off, 100×100 (never counted); GRASS on 草地, 3×3 (9).
"""
import sys

import ezdxf


def square(x, y, side):
    return [(x, y), (x + side, y), (x + side, y + side), (x, y + side)]


def hatch(msp, pattern, layer, x, side, hole=0):
    h = msp.add_hatch(dxfattribs={"layer": layer})
    h.set_pattern_fill(pattern, scale=1)
    h.paths.add_polyline_path(square(x, 0, side), is_closed=True, flags=ezdxf.const.BOUNDARY_PATH_EXTERNAL)
    if hole:
        h.paths.add_polyline_path(square(x + (side - hole) / 2, (side - hole) / 2, hole), is_closed=True,
                                  flags=ezdxf.const.BOUNDARY_PATH_OUTERMOST)


doc = ezdxf.new("R2013")
for name in ("铺装", "草地", "关闭"):
    doc.layers.add(name)
doc.layers.get("关闭").off()
msp = doc.modelspace()
hatch(msp, "ANSI31", "铺装", 0, 10, 4)
hatch(msp, "ANSI31", "草地", 20, 5)
msp.query("HATCH")[-1].dxf.pattern_name = "ansi31"
hatch(msp, "ANSI31", "关闭", 40, 100)
hatch(msp, "GRASS", "草地", 160, 3)
doc.saveas(sys.argv[1])
