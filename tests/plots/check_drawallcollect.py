#!/usr/bin/python3
"""DRAWALLCOLLECT: red lines of 10000 and 5000 m2 give 1.5000 ha; the rows under the water class E of the city
class table (E1 to E8) follow, indented in the grid and flush left in the export and the drawing; the typed
construction-land area reaches both."""
import sys

from land_tables import drawing, expect, expect_rows, table_texts, text_rows

run = sys.argv[1]
ROWS = [["类别名称", "面积(公顷)", "占总体规划用地面积比例(%)"],
        ["总体规划用地", "1.5000", "100.00"],
        ["建设用地", "1.2000", "0.00"],
        ["水域与其他用地", "0.0000", "0.00"]]
ROWS += [[name, "0.0000", "0.00"] for name in ("水域", "耕地", "园地", "林地", "牧草地", "村镇建设用地", "弃置地", "露天矿用地")]
expect_rows(text_rows(run, "总体规划用地汇总表.txt"), ROWS, "text export")

# Drawn: h = 5; columns 120, 90, 170 px x 1.8 x 5 / 18 = 60, 45, 85; the title row 12 high, the others 9.
texts = table_texts(drawing(run))
lefts, widths = [0, 60, 105], [60, 45, 85]
for r, row in enumerate(ROWS):
    y = -306 if r == 0 else -300 - 12 - 9 * (r - 1) - 4.5
    for c, cell in enumerate(row):
        at = (lefts[c] + widths[c] / 2, y, 5)
        expect(at in texts.get(cell, []), "cell %d,%d %r at %s, found %s" % (r, c, cell, at, texts.get(cell)))
expect((95, -285, 10) in texts.get("总体规划用地汇总表", []), "caption: %s" % texts.get("总体规划用地汇总表"))
print("ok")
