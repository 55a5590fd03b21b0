# The curve element table: JD1, JD10 and JD2 (text order; JD1 and JD10 on the quarter circle of radius 100,
# JD2 on the clockwise 60-degree arc of radius 50), each once, their values the record strings after "=".
# Exported to a text file (GBK, tab-separated), an Excel workbook (titles first) and Word (template rows 1-2,
# the rows from 3 on); drawn on "曲线要素" in style "道路" at height 5: rows 1.8 x 5 = 9 high, columns
# 75 x 1.8 x 5 / 18 = 37.5 wide, the first table's top-left corner at the picked 500,300, the second (its drag
# cancelled) at the origin.
import sys
from pathlib import Path

import docx
import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from xlsx_cells import check_numbers, sheet_rows  # noqa: E402

run = sys.argv[1]
titles = ["交点", "转角 α", "半径 R", "切线长T", "曲线长L", "外距  E"]
rows = [["JD1", "90d0'0\"", "100.00", "100.00", "157.08", "41.42"],
        ["JD10", "90d0'0\"", "100.00", "100.00", "157.08", "41.42"],
        ["JD2", "60d0'0\"", "50.00", "28.87", "52.36", "7.74"]]
exported = run + "/install/导出文件/"

lines = open(exported + "曲线要素一览表.txt", "rb").read().decode("gbk").split("\r\n")
cells = [[c.strip() for c in line.split("\t")] for line in lines if line]
assert cells == [titles] + rows, cells

shown_rows, numbers = sheet_rows(exported + "曲线要素一览表.xlsx")
assert [[c.strip() for c in r] for r in shown_rows] == [titles] + rows, shown_rows
assert numbers[1][2] and not numbers[1][1], numbers
assert check_numbers(numbers, shown_rows) is None, check_numbers(numbers, shown_rows)

table = docx.Document(exported + "曲线要素一览表.docx").tables[0]
assert [[c.text for c in r.cells] for r in table.rows][2:] == rows

doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors
texts = [t for t in doc.modelspace().query("TEXT")
         if t.dxf.layer == "曲线要素" and not t.has_xdata("曲线要素文本记号")]
lines = [l for l in doc.modelspace().query("LWPOLYLINE") if l.dxf.layer == "曲线要素"]
for x0, y0 in ((500, 300), (0, 0)):
    own = [t for t in texts if x0 <= t.dxf.align_point.x <= x0 + 225 and y0 - 36 <= t.dxf.align_point.y <= y0]
    assert len(own) == 24, len(own)
    for t in own:
        assert t.dxf.style == "道路" and abs(t.dxf.height - 5) < 1e-9
        r = round((y0 - t.dxf.align_point.y - 4.5) / 9)
        c = round((t.dxf.align_point.x - x0 - 18.75) / 37.5)
        assert t.dxf.text.strip() == ([titles] + rows)[r][c], (t.dxf.text, r, c)
    frame = [l for l in lines if all(x0 - 1e-6 <= p[0] <= x0 + 225 + 1e-6 and y0 - 36 - 1e-6 <= p[1] <= y0 + 1e-6
                                     for p in l.get_points())]
    assert len(frame) == 7 + 5, len(frame)
print("ok")
