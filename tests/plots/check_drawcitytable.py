#!/usr/bin/python3
"""DRAWCITYTABLE: the market-town table shows the village table's figures under its own caption and file name;
an existing population of 2000 makes the existing per-person figure area x 10000 / 2000 and a planned one below 1
makes the planned figures 0.00. The drag cancelled with Esc leaves no table in the drawing."""
import sys

from land_tables import drawing, expect, expect_rows, text_rows

run = sys.argv[1]
TITLES = [["代号", "用地名称", "现状", "", "", "规划", "", ""],
          ["", "", "面积(ha)", "比例(%)", "人均(m2/人)", "面积(ha)", "比例(%)", "人均(m2/人)"]]
ZERO = ["0.0000", "0.00", "0.00", "0.0000", "0.00", "0.00"]
BODY = [
    ["R", "居住用地", "5.0000", "71.43", "25.00", "5.0000", "41.67", "0.00"],
    ["C", "公共设施用地", "0.0000", "0.00", "0.00", "1.0000", "8.33", "0.00"],
    ["M", "工业用地", "1.5000", "21.43", "7.50", "1.5000", "12.50", "0.00"],
    ["W", "仓储用地"] + ZERO,
    ["T", "对外交通用地"] + ZERO,
    ["S", "道路广场用地"] + ZERO,
    ["U", "市政公用设施用地"] + ZERO,
    ["G", "绿地", "0.5000", "7.14", "2.50", "0.5000", "4.17", "0.00"],
    ["D", "特殊用地"] + ZERO,
    ["E", "水域和其他用地", "0.0000", "0.00", "0.00", "4.0000", "33.33", "0.00"],
]
expect_rows(text_rows(run, "集镇用地计算表.txt"), TITLES + BODY, "text export")
left = [e.dxftype() for e in drawing(run).modelspace() if e.dxf.layer == "地块表"]
expect(not left, "a cancelled drag left entities: %s" % left)
print("ok")
