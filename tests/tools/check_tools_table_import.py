# The table import script: each import fills the grid with rows 20 pixels high and columns 100 wide, so with
# text height 5 (u = 10) a row is 10 x 20 / 18 high and a column 100 x 10 / 15 wide; each cell's text sits in
# its centre.
import sys
from pathlib import Path

import ezdxf

run = Path(sys.argv[1])
doc = ezdxf.readfile(run / "out.dxf")
assert not doc.audit().has_errors, "audit"
msp = doc.modelspace()
row, column = 10 * 20 / 18, 100 * 10 / 15
out = (run / "stdout.txt").read_text(encoding="utf-8")
assert "读取失败" in out, "the name the catalogue lacks is refused"


def table(x0, y0, rows):
    return {(x0 + (c + 0.5) * column, y0 - (r + 0.5) * row): text
            for r, cells in enumerate(rows) for c, text in enumerate(cells) if text}


expected = {}
# Word: the second table, its blanks trimmed.
expected.update(table(0, 0, [["名称", "胸径"], ["香樟", "12"], ["银杏", "8"]]))
# Excel: the sheet 乔木, columns 1 and 2 only (column 31 lies beyond the 30 searched), rows 1 to 12 across the
# nine empty rows; the text below the ten empty rows that follow is left out.
excel = [["名称", "数量"], ["香樟", "4"]] + [["", ""]] * 9 + [["银杏", "6"]]
expected.update(table(0, -100, excel))
# The catalogue: three fields, four rows, NULL as an empty cell.
expected.update(table(300, 0, [["香樟", "Φ12", "4"], ["银杏", "", "6"], ["桂花", "H2.5", "9"], ["红枫", "Φ6", ""]]))

found = {(round(t.dxf.align_point[0], 6), round(t.dxf.align_point[1], 6)): t.dxf.text for t in msp.query("TEXT")}
want = {(round(x, 6), round(y, 6)): text for (x, y), text in expected.items()}
assert found == want, (sorted(found.items()), sorted(want.items()))

# The Excel table's outer lines: 12 rows down from -100, 2 columns.
xs = sorted({round(p[0], 6) for e in msp.query("LWPOLYLINE") for p in e.get_points() if p[1] <= -100 + 1e-9})
assert xs == [0, round(column, 6), round(2 * column, 6)], xs
bottom = min(p[1] for e in msp.query("LWPOLYLINE") for p in e.get_points())
assert abs(bottom - (-100 - 12 * row)) < 1e-6, bottom
print("table import ok")
