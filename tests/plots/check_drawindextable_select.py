#!/usr/bin/python3
"""DRAWINDEXTABLE: 分类 with the picked class R2 lists the plots of R2 and its subclasses (plot 1, R21); 选择 keeps,
of the entities in the window, the plots (1 and 2, by number)."""
import sys

from land_tables import excel_rows, expect, text_rows

run = sys.argv[1]
head = ["地块编号", "地块类别", "地块面积"]
rows = excel_rows(run, "地块指标统计表.xlsx")
expect([row[:3] for row in rows] == [head, ["1", "R21", "2.0000"]], "by class %s" % rows)
rows = text_rows(run, "地块指标统计表.txt")
expect([row[:3] for row in rows] == [head, ["1", "R21", "2.0000"], ["2", "C12", "1.0000"]], "picked %s" % rows)
print("ok")
