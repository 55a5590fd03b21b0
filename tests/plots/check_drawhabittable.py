#!/usr/bin/python3
"""DRAWHABITTABLE: all plots make 12 ha; those whose class contains R (R21 2 ha / 600, R1 3 ha / 150) the
residential land, 5 ha and 66.6667 m2 a head. 住宅用地 is R11 and R21 in the city class table: the R21 plot,
2 ha, 40.00 % and 33.3333 m2 a head; the other kinds have no plot."""
import sys

from land_tables import drawing, expect, expect_rows, table_texts, text_rows, word_rows

run = sys.argv[1]
HEADER = ["用地", "面积(公顷)", "所占比例(%)", "人均面积(m^2/人)"]
BODY = [["一. 居住区用地(R)", "5.0000", "100.00", "66.6667"],
        ["1. 住宅用地", "2.0000", "40.00", "33.3333"],
        ["2. 公共服务设施用地", "0.0000", "0.00", "0.0000"],
        ["3. 道路用地", "0.0000", "0.00", "0.0000"],
        ["4. 绿地用地", "0.0000", "0.00", "0.0000"],
        ["二. 其他用地", "7.0000", "-", "-"],
        ["居住区规划总用地", "12.0000", "-", "-"]]
expect_rows(text_rows(run, "居住区用地平衡表.txt"), [HEADER] + BODY, "text export")
expect_rows(word_rows(run, "居住区用地平衡表.docx"), [HEADER] + BODY, "Word export")
# Drawn: h = 5; columns 150, 100, 100, 100 px x 1.8 x 5 / 18 = 75, 50, 50, 50; the title row 12 high.
texts = table_texts(drawing(run))
expect((37.5, -606, 5) in texts.get("用地", []), "title cell: %s" % texts.get("用地"))
expect((37.5, -670.5, 5) in texts.get("居住区规划总用地", []), "last row: %s" % texts.get("居住区规划总用地"))
expect((100, -670.5, 5) in texts.get("12.0000", []), "total: %s" % texts.get("12.0000"))
print("ok")
