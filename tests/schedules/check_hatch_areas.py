"""Checks the Excel exports of hatch_areas.scr, cell by cell: the title row, the header and one row per pattern."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import printed, shown  # noqa: E402
from xlsx_cells import check_numbers, sheet_rows  # noqa: E402


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def rows(path):
    """The workbook's rows as Excel shows them; its numbers and areas must be stored as numbers."""
    shown_rows, numbers = sheet_rows(path)
    wrong = check_numbers(numbers, shown_rows)
    expect(wrong is None, f"{path.name}: {wrong}")
    return shown_rows


exports = Path(sys.argv[1]) / "install" / "导出文件"
title = ["工程名称:      填充图案面积统计", "", ""]
header = ["序号", "名称", "面积"]
# All patterns: ANSI31 with ansi31 (84 + 25, the hatch on the layer that is off left out), then GRASS.
# Each workbook is named after the dialog's table, the second one numbered.
got = rows(exports / "填充图案面积统计.xlsx")
expect(got == [title, header, ["1", "ANSI31", "109.0000"], ["2", "GRASS", "9.0000"]], f"all patterns: {got}")
# The picked ansi31 hatch names the pattern; its total covers the ANSI31 hatch too, under the picked name.
got = rows(exports / "填充图案面积统计(2).xlsx")
expect(got == [title, header, ["1", "ansi31", "109.0000"]], f"one pattern: {got}")
# The dialog's grid showed the same rows as each export.
lines = printed(sys.argv[1])
grid, at = shown(lines, 228, "选择对象[单选图案<1>/多选图案<2>/所有图案<3>]<1>:3", "@click 2")
expect(grid == ["序号 | 名称 | 面积", "1 | ANSI31 | 109.0000", "2 | GRASS | 9.0000"], f"all patterns shown: {grid}")
grid, _ = shown(lines[at:], 228, "单选图案:22.5,0", "@click 2")
expect(grid == ["序号 | 名称 | 面积", "1 | ansi31 | 109.0000"], f"one pattern shown: {grid}")
print("ok")
