"""Checks what schedule_edit.scr left: the text export of the edited grid, the saved column lists, the table
settings in the registry and the two-column table with its legend.

By hand: rows ZS-01 3, YX (银杏) 2, 平面树1甲 (香樟) 2, and 草坪 with 10×5 + 4×4 = 66 square metres; columns 序号,
树块, 树名, 数量, 单价 (备注 deleted). Two columns at h = 2.5: lines 6.25 high, the caption 5; widths 80, 120, 160, 90,
60 pixels → 16.667, 13.333, 33.333, 18.75, 12.5 (94.583 a half). Rows 1 and 2 on the left, 3 and 4 on the right;
legend x = 100 + 16.667 + 6.667 = 123.333 on the left and 217.917 on the right, y = −6.25 − 3.125 and −15.625; each
symbol 0.8 × 6.25 / 2 = 2.5 times its block.
"""
import sqlite3
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def near(a, b):
    return abs(a - b) < 1e-3


run = Path(sys.argv[1])
text = (run / "install" / "导出文件" / "树木一览表.txt").read_bytes().decode("gbk")
rows = [[cell.strip() for cell in line.split("\t")] for line in text.split("\r\n") if line]
expect(rows == [["序号", "树名", "数量", "单价"], ["1", "ZS-01", "3", "120"], ["2", "银杏", "2", ""],
                ["3", "香樟", "2", ""], ["4", "草坪", "66.000平方米", ""]], f"text export: {rows}")
# Word was refused for five columns: nothing but the text file was exported.
expect(sorted(p.name for p in (run / "install" / "导出文件").iterdir()) == ["树木一览表.txt"], "exports")

catalogue = sqlite3.connect(run / "install" / "Database" / "绿化.db")
for table in ("树木一览表", "苗木一览表"):
    names = [name for (name,) in catalogue.execute(f"SELECT 项目名称 FROM {table} ORDER BY ID")]
    expect(names == ["数量", "单价"], f"columns of {table}: {names}")

registry = (run / "registry").read_text()
expect('value "ScheduleTableTH" sz "2.5"' in registry and 'value "ScheduleTableSD" sz "2"' in registry,
       "table settings in the registry")

doc = ezdxf.readfile(run / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
msp = doc.modelspace()
symbols = [(e.dxf.name, e.dxf.insert.x, e.dxf.insert.y, e.dxf.xscale) for e in msp.query('INSERT[layer=="绿化表"]')]
expected = [("ZS-01", 123.3333, -9.375), ("YX", 123.3333, -15.625), ("平面树1甲", 217.9167, -9.375)]
expect(len(symbols) == 3 and all(s[0] == n and near(s[1], x) and near(s[2], y) and near(s[3], 2.5)
                                  for s, (n, x, y) in zip(symbols, expected)), f"legend: {symbols}")
texts = {(e.dxf.text, round(e.dxf.align_point.x, 3), round(e.dxf.align_point.y, 3)): e.dxf.height
         for e in msp.query('TEXT[layer=="绿化表"]')}
for cell in [("树木一览表", 194.583, 7.5), ("单价", 282.917, -3.125), ("120", 188.333, -9.375),
             ("66.000平方米", 267.292, -15.625), ("4", 202.917, -15.625)]:
    expect(cell in texts, f"table text {cell}")
expect(texts[("树木一览表", 194.583, 7.5)] == 5 and texts[("120", 188.333, -9.375)] == 2.5, "text heights")
print("ok")
