#!/usr/bin/python3
"""DRAWINDEXTABLE: every plot of make_land_plots.py with the 13 values of its record, by number (1, 2, 3, 5, 6,
10); Word receives it transposed, one row per attribute from 地块类别 on."""
import sys

from land_tables import drawing, expect, expect_rows, table_texts, text_rows, word_rows

run = sys.argv[1]
KEYS = ["地块编号", "地块类别", "地块面积", "地块平均标高", "地块坡度", "建筑密度", "建筑控制高度", "容积率", "绿地率",
        "人口密度", "道路开口方向", "用地分类", "用地性质"]
PLOTS = [("1", "R21", "2.0000", "300", "城市用地", "现状用地"), ("2", "C12", "1.0000", "200", "城市用地", "规划用地"),
         ("3", "G1", "0.5000", "", "城市用地", "现状用地"), ("5", "R1", "3.0000", "50", "村镇用地", "现状用地"),
         ("6", "E1", "4.0000", "0", "村镇用地", "规划用地"), ("10", "M1", "1.5000", "100", "城市用地", "现状用地")]
ROWS = [KEYS] + [[n, code, area, "0", "0", "30", "24", "1.5", "35", density, "南", land, status]
                 for n, code, area, density, land, status in PLOTS]
expect_rows(text_rows(run, "地块指标统计表.txt"), ROWS, "text export")
word = word_rows(run, "地块指标统计表.docx")
expected = [word[0]] + [[ROWS[r][c] for r in range(7)] + [""] * 6 for c in range(1, 13)]
expect_rows(word, expected, "Word export")
# Drawn: h = 5, every row 9 high, columns 65 px x 1.8 x 5 / 18 = 32.5 wide.
texts = table_texts(drawing(run))
for r, row in enumerate(ROWS):
    for c in (0, 1, 12):
        at = (32.5 * c + 16.25, -900 - 9 * r - 4.5, 5)
        expect(at in texts.get(row[c], []), "cell %d,%d %r at %s, found %s" % (r, c, row[c], at, texts.get(row[c])))
expect((211.25, -885, 10) in texts.get("地块指标统计表", []), "caption: %s" % texts.get("地块指标统计表"))
print("ok")
