#!/usr/bin/python3
"""DRAWVILLAGETABLE over the plots of make_land_plots.py: one row per main class of 地块主表. The existing half
counts existing plots of every land kind (R21 2 ha / 600, R1 3 ha / 150, G1 0.5 ha, M1 1.5 ha / 150), the
planned half those and the planned ones (C12 1 ha / 200, E1 4 ha): totals 7 and 12 ha, 900 and 1100 people."""
import sys

from land_tables import drawing, excel_rows, expect, expect_rows, table_texts, text_rows, word_rows

run = sys.argv[1]
TITLES = [["代号", "用地名称", "现状", "", "", "规划", "", ""],
          ["", "", "面积(ha)", "比例(%)", "人均(m2/人)", "面积(ha)", "比例(%)", "人均(m2/人)"]]
ZERO = ["0.0000", "0.00", "0.00", "0.0000", "0.00", "0.00"]
BODY = [
    ["R", "居住用地", "5.0000", "71.43", "66.67", "5.0000", "41.67", "66.67"],
    ["C", "公共设施用地", "0.0000", "0.00", "0.00", "1.0000", "8.33", "50.00"],
    ["M", "工业用地", "1.5000", "21.43", "100.00", "1.5000", "12.50", "100.00"],
    ["W", "仓储用地"] + ZERO,
    ["T", "对外交通用地"] + ZERO,
    ["S", "道路广场用地"] + ZERO,
    ["U", "市政公用设施用地"] + ZERO,
    ["G", "绿地", "0.5000", "7.14", "0.00", "0.5000", "4.17", "0.00"],
    ["D", "特殊用地"] + ZERO,
    ["E", "水域和其他用地", "0.0000", "0.00", "0.00", "4.0000", "33.33", "0.00"],
]
expect_rows(text_rows(run, "村庄用地计算表.txt"), TITLES + BODY, "text export")
expect_rows(excel_rows(run, "村庄用地计算表.xlsx"), TITLES + BODY, "Excel export")
template_head = ["代号", "用地名称", "现状面积(ha)", "现状比例(%)", "现状人均(m2/人)", "规划面积(ha)", "规划比例(%)",
                 "规划人均(m2/人)"]
expect_rows(word_rows(run, "村庄用地计算表.docx"), [template_head] + BODY, "Word export")

# Drawn: h = 5; columns 40, 100, 70, 60, 70, 70, 60, 70 px x 1.8 x 5 / 15; two title rows 11 high, then 9.
texts = table_texts(drawing(run))
widths = [24, 60, 42, 36, 42, 42, 36, 42]
lefts = [-1000 + sum(widths[:c]) for c in range(8)]
tops = [500, 489] + [478 - 9 * r for r in range(10)]
heights = [11, 11] + [9] * 10
for r, row in enumerate(TITLES + BODY):
    for c, cell in enumerate(row):
        if cell:
            at = (lefts[c] + widths[c] / 2, tops[r] - heights[r] / 2, 5)
            expect(at in texts.get(cell, []), "cell %d,%d %r at %s, found %s" % (r, c, cell, at, texts.get(cell)))
expect((-1000 + 162, 515, 10) in texts.get("村庄用地计算表", []), "caption: %s" % texts.get("村庄用地计算表"))
note = "   注: 村庄用地计算表   现状:  900 人  规划:  1100 人"
expect((-1000, 500 - 112 - 5.25, 3.5) in texts.get(note, []), "note: %s" % texts.get(note))
print("ok")
