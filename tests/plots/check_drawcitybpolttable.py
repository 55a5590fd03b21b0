#!/usr/bin/python3
"""DRAWCITYBPOLTTABLE over the plots of make_land_plots.py. City plots: R21 2 ha and 600 people, C12 1 ha and
200 (planned), G1 0.5 ha without a density, M1 1.5 ha and 150; the village plots never count. A C12 plot counts
in rows C and C12, the total over the rows that are no subclass row: 5 ha and 950 people, 52.63 m2 a head. The
shares are of that total; the entered population 1000 makes every body row's per-person figure its area x 10."""
import sys

from land_tables import drawing, excel_rows, expect, expect_rows, table_texts, text_rows, word_rows

run = sys.argv[1]
HEADER = ["代号", "用地名称", "面积(万m2)", "比例(%)", "人均面积(m2/人)"]
BODY = [
    ["R", "居住用地", "2.0000", "40.00", "20.00"],
    ["C", "公共设施用地", "1.0000", "20.00", "10.00"],
    ["C12", "    非市属办公用地", "1.0000", "20.00", "10.00"],
    ["C6", "    教育科研设计用地", "0.0000", "0.00", "0.00"],
    ["C9", "    其它公共设施用地", "0.0000", "0.00", "0.00"],
    ["M", "工业用地", "1.5000", "30.00", "15.00"],
    ["W", "仓储用地", "0.0000", "0.00", "0.00"],
    ["T", "对外交通用地", "0.0000", "0.00", "0.00"],
    ["S", "道路广场用地", "0.0000", "0.00", "0.00"],
    ["U", "市政公共设施用地", "0.0000", "0.00", "0.00"],
    ["G", "绿地用地", "0.5000", "10.00", "5.00"],
    ["G1", "    公共绿地用地", "0.5000", "10.00", "5.00"],
    ["D", "特殊用地", "0.0000", "0.00", "0.00"],
]
TOTAL = ["", "城市建设用地合计", "5.0000", "100%", "52.63"]
ROWS = [HEADER] + BODY + [TOTAL]

expect_rows(text_rows(run, "城市建设用地平衡表.txt"), ROWS, "text export")
expect_rows(excel_rows(run, "城市建设用地平衡表.xlsx"), ROWS, "Excel export")
expect_rows(word_rows(run, "城市建设用地平衡表.docx"), ROWS, "Word export")

# The drawn table: h = 5 (no scale record), rows 9 high, columns 50, 125, 75, 75, 75 px x 1.8 x 5 / 15 wide
# (30, 75, 45, 45, 45), its top-left corner at (1000, 500); texts in the middle of their cells.
texts = table_texts(drawing(run))
lefts = [1000, 1030, 1105, 1150, 1195]
widths = [30, 75, 45, 45, 45]
for r, row in enumerate(ROWS):
    for c, cell in enumerate(row):
        if not cell:
            continue
        at = (lefts[c] + widths[c] / 2, 500 - 9 * r - 4.5, 5)
        expect(at in texts.get(cell, []), "cell %d,%d %r at %s, found %s" % (r, c, cell, at, texts.get(cell)))
expect((1120, 515, 10) in texts.get("城市建设用地平衡表", []), "caption: %s" % texts.get("城市建设用地平衡表"))
expect((1000, 500 - 135 - 5.25, 3.5) in texts.get("   规划期末人口:  1000 ", []), "note: %s" % list(texts))
# Only the table at the picked point is left: the copy dragged from the origin is gone.
stray = [(cell, at) for cell, places in texts.items() for at in places if at[0] < 900]
expect(not stray, "texts left at the origin: %s" % stray)
print("ok")
