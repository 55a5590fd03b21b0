#!/usr/bin/python3
"""DRAWINDEXTABLE 选择: of the entities in the window, the plots (1 and 2, by number) are listed."""
import sys

from land_tables import expect, text_rows

run = sys.argv[1]
rows = text_rows(run, "地块指标统计表.txt")
expect([row[:3] for row in rows] == [["地块编号", "地块类别", "地块面积"], ["1", "R21", "2.0000"], ["2", "C12", "1.0000"]],
       "rows %s" % rows)
print("ok")
