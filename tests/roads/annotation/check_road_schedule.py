# The road schedule: a row per picked road (red line from 道路总宽度 "%0.1f", length and area summed "%0.3f",
# grade as stored), typed cells kept; the edge-line row deleted. Exported to a text file and Excel (the two
# heading rows first) and to Word (template rows 1-2, the rows from 3 on); drawn on "道路一览表" with the caption
# "道路一览表": heading rows 2.2 x 5 = 11 high, body rows 1.8 x 5 = 9, columns pixel x 1.8 x 5 / 18, the grid's
# top-left corner at the picked 300,300.
import sys
from pathlib import Path

import docx
import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from xlsx_cells import check_numbers, sheet_rows  # noqa: E402

run = sys.argv[1]
headings = [["道路名称", "起止点", "道路红线", "建筑控制线", "道路长度", "道路断面", "道路性质", "道路面积"],
            ["", "", "米", "米", "米", "", "", "平方米"]]
rows = [["滨河路", "东门-西门", "30.0", "", "100.000", "", "支路", "3000.000"],
        ["𬌗山路", "", "30.0", "", "200.000", "", "支路", "6000.000"]]
exported = run + "/install/导出文件/"

# GB18030: the GBK bytes of every character GBK has, and 𬌗 (which it lacks) whole.
lines = open(exported + "道路一览表.txt", "rb").read().decode("gb18030").split("\r\n")
cells = [[c.strip() for c in line.split("\t")] for line in lines if line]
assert cells == headings + rows, cells

# The workbook is named after the table; Excel shows what the text export holds, its numbers stored as numbers.
shown_rows, numbers = sheet_rows(exported + "道路一览表.xlsx")
assert [[c.strip() for c in r] for r in shown_rows] == headings + rows, shown_rows
assert numbers[len(headings)][4] and numbers[len(headings)][7], numbers
assert check_numbers(numbers, shown_rows) is None, check_numbers(numbers, shown_rows)

table = docx.Document(exported + "道路一览表.docx").tables[0]
assert [[c.text for c in r.cells] for r in table.rows] == headings + rows

doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors
msp = doc.modelspace()
texts = [t for t in msp.query("TEXT") if t.dxf.layer == "道路一览表"]
widths = [w * 1.8 * 5 / 18 for w in (64, 97, 63, 76, 75, 74, 73, 70)]
edges = [300 + sum(widths[:k]) for k in range(9)]
tops = [300, 289, 278, 269, 260]
caption = [t for t in texts if t.dxf.text == "道路一览表"]
assert len(caption) == 1 and caption[0].dxf.align_point.y > 300
found = {}
for t in texts:
    if t is caption[0]:
        continue
    p = t.dxf.align_point
    assert 300 <= p.x <= edges[-1] and 260 <= p.y <= 300, (t.dxf.text, p)
    r = max(k for k in range(4) if tops[k] >= p.y)
    c = max(k for k in range(8) if edges[k] <= p.x)
    found[(r, c)] = t.dxf.text
expected = {(r, c): v for r, row in enumerate(headings + rows) for c, v in enumerate(row) if v}
assert found == expected, found
frame = [l for l in msp.query("LWPOLYLINE") if l.dxf.layer == "道路一览表"]
assert len(frame) == 9 + 5, len(frame)
print("ok")
