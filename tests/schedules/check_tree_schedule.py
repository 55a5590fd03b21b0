"""Checks what tree_schedule.scr left: the exports cell by cell, the saved scheme, and the drawn tables with their
legend symbols.

Values by hand, from make_tree_schedule.py: 当前图 counts ZS-01 3 (the fourth lies on a layer that is off), YX 2
(named 银杏 by the record on its first reference), 平面树1甲 2 (named 香樟 by the catalogue); the grid renames
ZS-01 樟树 and moves 平面树1甲 above YX. Text height 4 in a metre drawing: rows 10 high, the caption 8; column
widths pixels × 4 × 1.5 / 18 (× 0.8 for column 1): 序号 26.667, 树块 21.333.
"""
import sqlite3
import sys
from pathlib import Path

import docx
import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from xlsx_cells import check_numbers, sheet_rows  # noqa: E402


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def near(a, b):
    return abs(a - b) < 1e-3


run = Path(sys.argv[1])
exports = run / "install" / "导出文件"


def sheet(name):
    """The workbook's rows as Excel shows them; its counts and numbers must be stored as numbers."""
    rows, numbers = sheet_rows(exports / name)
    wrong = check_numbers(numbers, rows)
    expect(wrong is None, f"{name}: {wrong}")
    return rows


def word_table(name):
    document = docx.Document(exports / name)
    return [[cell.text for cell in row.cells] for row in document.tables[0].rows]


trees = [["序号", "树名", "数量"], ["1", "樟树", "3"], ["2", "香樟", "2"], ["3", "银杏", "2"]]
expect(sheet("树木一览表.xlsx") == trees, f"tree schedule in Excel: {sheet('树木一览表.xlsx')}")
expect(word_table("树木一览表.docx") == trees, f"tree schedule in Word: {word_table('树木一览表.docx')}")
text = (exports / "树木一览表.txt").read_bytes().decode("gbk")
expect([[cell.strip() for cell in line.split("\t")] for line in text.split("\r\n") if line] == trees,
       f"tree schedule as text: {text!r}")
# 范围统计: a window round two ZS-01 (named 樟树 by the scheme saved before), then an outline round both YX and
# both 平面树1甲.
expect(sheet("树木一览表(2).xlsx") == [trees[0], ["1", "樟树", "2"]], f"window: {sheet('树木一览表(2).xlsx')}")
expect(sheet("树木一览表(3).xlsx") == [trees[0], ["1", "银杏", "2"], ["2", "香樟", "2"]],
       f"outline: {sheet('树木一览表(3).xlsx')}")
# The nursery schedule counts by name over every visible reference, the three legend symbols on 绿化表 included:
# ZS-01 3 + 1, the YX carrying the record 银杏 alone, the other YX with its symbol 2 (the scheme now names YX 银杏),
# 平面树1甲 2 + 1.
nursery = [["序号", "树名", "规格", "数量"], ["1", "樟树", "Φ", "4"], ["2", "银杏", "Φ", "1"], ["3", "银杏", "Φ", "2"],
           ["4", "香樟", "Φ", "3"]]
expect(sheet("苗木一览表.xlsx") == nursery, f"nursery schedule in Excel: {sheet('苗木一览表.xlsx')}")
expect(word_table("苗木一览表.docx") == nursery, f"nursery schedule in Word: {word_table('苗木一览表.docx')}")

# 保存方案: the renamed ZS-01 and the recorded YX are appended, 平面树1甲 is kept, the column list is 数量.
catalogue = sqlite3.connect(run / "install" / "Database" / "绿化.db")
scheme = catalogue.execute("SELECT 块名, 树名 FROM 树木统计 ORDER BY ID").fetchall()
expect(scheme[0] == ("平面树1甲", "香樟") and scheme[-2:] == [("ZS-01", "樟树"), ("YX", "银杏")], f"scheme: {scheme}")
expect(catalogue.execute("SELECT 项目名称 FROM 树木一览表").fetchall() == [("数量",)], "tree columns")

doc = ezdxf.readfile(run / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
msp = doc.modelspace()
# The tree table dragged to (200,0): the legend in the middle of column 1 (200 + 26.667 + 10.667), one symbol per
# row, 8 high (scale 0.8 × 10 / 2), in one group.
symbols = [(e.dxf.name, e.dxf.insert.x, e.dxf.insert.y, e.dxf.xscale) for e in msp.query('INSERT[layer=="绿化表"]')]
expected = [("ZS-01", -15), ("平面树1甲", -25), ("YX", -35)]
expect(len(symbols) == 3 and all(s[0] == name and near(s[1], 237.3333) and near(s[2], y) and near(s[3], 4)
                                  for s, (name, y) in zip(symbols, expected)), f"legend symbols: {symbols}")
legend = [g for name, g in doc.groups if name.startswith("*NoName")]
expect(len(legend) == 1 and len(list(legend[0])) == 3, "the legend's group")
texts = {(e.dxf.text, round(e.dxf.align_point.x, 3), round(e.dxf.align_point.y, 3)): e
         for e in msp.query('TEXT[layer=="绿化表"]')}
for cell in [("树木一览表", 265.667, 12), ("樟树", 274.667, -15), ("3", 316.333, -15), ("苗木一览表", 361.778, 12),
             ("Φ", 376.889, -45), ("3", 410.222, -45)]:
    expect(cell in texts, f"table text {cell}")
expect(all(e.dxf.style == "绿化" for e in texts.values()), "text style 绿化")
expect(texts[("树木一览表", 265.667, 12)].dxf.height == 8, "caption height")
expect(not any(text == "ZS-01" for text, _, _ in texts), "block names give way to the symbols")
print("ok")
