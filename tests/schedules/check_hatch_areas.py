"""Checks the Excel exports of hatch_areas.scr, cell by cell: the title row, the header and one row per pattern."""
import sys
from pathlib import Path

import openpyxl


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def rows(path):
    sheet = openpyxl.load_workbook(path).active
    return [[cell.value if cell.value is not None else "" for cell in row] for row in sheet.iter_rows()]


exports = Path(sys.argv[1]) / "install" / "导出文件"
title = ["工程名称:      填充图案面积统计", "", ""]
header = ["序号", "名称", "面积"]
# All patterns: ANSI31 with ansi31 (84 + 25, the hatch on the layer that is off left out), then GRASS.
got = rows(exports / "工作簿1.xlsx")
expect(got == [title, header, ["1", "ANSI31", "109.0000"], ["2", "GRASS", "9.0000"]], f"all patterns: {got}")
# The picked ansi31 hatch names the pattern; its total covers the ANSI31 hatch too, under the picked name.
got = rows(exports / "工作簿2.xlsx")
expect(got == [title, header, ["1", "ansi31", "109.0000"]], f"one pattern: {got}")
print("ok")
