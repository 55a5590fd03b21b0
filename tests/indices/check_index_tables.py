# The index tables read back from outside, cell by cell, against what the script typed:
#   Excel, text and Word carry the headings without the grid's leading blanks, then the rows, every cell trimmed
#   (the label "  居住建筑面积" becomes "居住建筑面积", the figure " 6000" becomes "6000");
#   each export is named after its table, the workbooks too (城市规划经济指标表.xlsx, 公用工程指标表.xlsx);
#   the text file's cells but a row's last are padded with blanks to 15 columns (a CJK character takes two) before
#   their tab, so that the columns line up in an editor;
#   the Word template's first table (a heading row and one row) gets m - 1 rows for m data rows: 1 + 9 rows for the
#   economic table, 1 + 32 for the comprehensive one with its added row;
#   the drawn economic table: text height 5 (no scale record), every row 1.8 x 5 = 9, the columns half their
#   pixel widths 100, 100, 80, 135: 50, 50, 40, 67.5, so 207.5 x 90 from its top-left corner 300,0, on the layer
#   指标表 with the style 指标 (width factor 0.8); the cancelled placement drew nothing.
import glob
import os
import sys
import unicodedata

import docx
import ezdxf
import openpyxl

run = sys.argv[1]
exports = os.path.join(run, "install", "导出文件")

ECONOMIC = [
    ["项目名称", "数量", "单位", "备注"],
    ["用地面积", "3.2", "公顷", ""],
    ["建筑总面积", "1.8", "公顷", ""],
    ["居住建筑面积", "12000", "平方米", ""],
    ["公共建筑面积", "6000", "平方米", ""],
    ["建筑密度", "28", "%", ""],
    ["容积率", "0.56", "m2/ha", ""],
    ["绿地率", "35", "%", ""],
    ["居住人口", "1200", "人", ""],
    ["居住户数", "400", "户", "按每户3人"],
]


def width(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def text_rows(name):
    with open(os.path.join(exports, name), "rb") as f:
        text = f.read().decode("gbk")
    assert text.endswith("\r\n"), name
    rows = [line.split("\t") for line in text[:-2].split("\r\n")]
    for row in rows:
        for cell in row[:-1]:
            assert width(cell) == max(15, width(cell.rstrip(" "))), (name, cell)
    return [[cell.rstrip(" ") for cell in row] for row in rows]


def sheet_rows(name):
    sheet = openpyxl.load_workbook(os.path.join(exports, name)).active
    return [[("" if v is None else str(v)) for v in row] for row in sheet.iter_rows(values_only=True)]


# Excel: one workbook per table exported, named after it.
books = sorted(os.path.basename(book) for book in glob.glob(os.path.join(exports, "*.xlsx")))
assert books == ["公用工程指标表.xlsx", "城市规划经济指标表.xlsx"], books
assert sheet_rows("城市规划经济指标表.xlsx") == ECONOMIC

assert text_rows("城市规划经济指标表.txt") == ECONOMIC

# Word: the template's first table, its rows filled from row 2.
table = docx.Document(os.path.join(exports, "城市规划经济指标表.docx")).tables[0]
rows = [[c.text for c in row.cells] for row in table.rows]
assert rows == ECONOMIC, rows

rows = [[c.text for c in row.cells] for row in docx.Document(os.path.join(exports, "规划综合技术指标表.docx")).tables[0].rows]
assert len(rows) == 1 + 32, len(rows)
assert rows[0] == ["项目名称", "数量", "单位", "所占比重(%)", "人均面积(m2/人)"], rows[0]
assert rows[1] == ["居住区规划总用地", "12.6", "ha", "", ""], rows[1]
assert rows[2] == ["1.居住区用地", "", "ha", "", ""], rows[2]
assert rows[31] == ["住宅单方综合造价", "2800", "元/m2", "", ""], rows[31]
assert rows[32] == ["停车位", "150", "个", "", ""], rows[32]

public = text_rows("公用工程指标表.txt")
assert sheet_rows("公用工程指标表.xlsx") == public
assert len(public) == 29, len(public)
assert public[1] == ["总用地面积", "3.2", "公顷", ""], public[1]
assert public[22] == ["工程量", "", "", "见附表"], public[22]
assert public[28] == ["土方量-挖土", "", "m3", ""], public[28]

# The drawn table: 5 column lines and 11 row lines, the cells' texts centred in their cells.
doc = ezdxf.readfile(os.path.join(run, "out.dxf"))
assert not doc.audit().has_errors, "audit errors"
msp = doc.modelspace()
lines = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
texts = [e for e in msp if e.dxftype() == "TEXT"]
assert all(e.dxf.layer == "指标表" for e in lines + texts)
assert len(lines) == 16, len(lines)
xs = sorted({round(p[0], 6) for e in lines for p in e.get_points("xy")})
ys = sorted({round(p[1], 6) for e in lines for p in e.get_points("xy")})
assert xs == [300, 350, 400, 440, 507.5], xs
assert ys == [round(-9 * k, 6) for k in range(10, -1, -1)], ys
shown = sorted(e.dxf.text for e in texts)
expected = sorted(cell for row in ECONOMIC for cell in row if cell)
assert shown == expected, (shown, expected)
for e in texts:
    assert abs(e.dxf.height - 5) < 1e-9 and e.dxf.style == "指标", (e.dxf.text, e.dxf.height, e.dxf.style)
style = doc.styles.get("指标")
assert abs(style.dxf.width - 0.8) < 1e-9 and abs(style.dxf.height - 5) < 1e-9
# "居住户数" in row 10, column 1: centred at x 325, y -85.5.
cell = next(e for e in texts if e.dxf.text == "居住户数")
centre = cell.dxf.align_point if cell.dxf.halign else cell.dxf.insert
assert abs(centre[0] - 325) < 1e-6 and abs(centre[1] + 85.5) < 1e-6, centre
print("ok")
