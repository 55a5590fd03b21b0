#!/usr/bin/python3
"""Writes the drawing the land-table scripts open (make_land_plots.py OUT.dxf): rectangular plots in metres,
each with the plot record "地块类" (13 keys, the area in hectares), and two planning red lines "规划红线" of
10000 and 5000 square metres."""
import sys

import ezdxf

KEYS = ["地块编号", "地块类别", "地块面积", "地块平均标高", "地块坡度", "建筑密度", "建筑控制高度", "容积率", "绿地率",
        "人口密度", "道路开口方向", "用地分类", "用地性质"]

# number, class, lower-left corner, width, height (metres), population density (None: no key), land, status
PLOTS = [
    ("1", "R21", (0, 0), 200, 100, "300", "城市用地", "现状用地"),
    ("2", "C12", (250, 0), 100, 100, "200", "城市用地", "规划用地"),
    ("3", "G1", (400, 0), 50, 100, None, "城市用地", "现状用地"),
    ("10", "M1", (0, 150), 150, 100, "100", "城市用地", "现状用地"),
    ("5", "R1", (200, 150), 300, 100, "50", "村镇用地", "现状用地"),
    ("6", "E1", (550, 150), 400, 100, "0", "村镇用地", "规划用地"),
]


def rectangle(msp, corner, width, height, layer):
    x, y = corner
    return msp.add_lwpolyline([(x, y), (x + width, y), (x + width, y + height), (x, y + height)], close=True,
                              dxfattribs={"layer": layer})


def main(out):
    doc = ezdxf.new("R2010")
    for app in ("地块类", "规划红线"):
        doc.appids.add(app)
    msp = doc.modelspace()
    for number, code, corner, width, height, density, land, status in PLOTS:
        outline = rectangle(msp, corner, width, height, "地块-" + code)
        values = {"地块编号": number, "地块类别": code, "地块面积": "%0.4f" % (width * height / 10000.0),
                  "地块平均标高": "0", "地块坡度": "0", "建筑密度": "30", "建筑控制高度": "24", "容积率": "1.5",
                  "绿地率": "35", "人口密度": density, "道路开口方向": "南", "用地分类": land, "用地性质": status}
        tags = []
        for key in KEYS:
            if values[key] is None:
                continue
            tags += [(1002, "{"), (1000, key), (1000, values[key]), (1002, "}")]
        outline.set_xdata("地块类", tags)
    for corner, width, height in (((-50, -50), 100, 100), ((-50, 300), 100, 50)):
        line = rectangle(msp, corner, width, height, "规划红线")
        line.set_xdata("规划红线", [(1000, "规划红线")])
    doc.saveas(out)


if __name__ == "__main__":
    main(sys.argv[1])
