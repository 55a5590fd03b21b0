"""Checks the Excel exports of hatch_areas.scr, cell by cell: the title row, the header and one row per pattern."""
import sys
from pathlib import Path

import openpyxl

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import printed, shown  # noqa: E402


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
# The dialog's grid showed the same rows as each export.
lines = printed(sys.argv[1])
grid, at = shown(lines, 228, "选择对象[单选图案<1>/多选图案<2>/所有图案<3>]<1>:3", "@click 2")
expect(grid == ["序号 | 名称 | 面积", "1 | ANSI31 | 109.0000", "2 | GRASS | 9.0000"], f"all patterns shown: {grid}")
grid, _ = shown(lines[at:], 228, "单选图案:22.5,0", "@click 2")
expect(grid == ["序号 | 名称 | 面积", "1 | ansi31 | 109.0000"], f"one pattern shown: {grid}")
print("ok")
