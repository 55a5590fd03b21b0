# The files the table import script reads, made in its run folder: a Word document of three tables, a
# workbook of two sheets (the second with a gap of nine empty rows and a text in column 31) and a catalogue.
import sqlite3
import sys
from pathlib import Path

import docx
import openpyxl

run = Path(sys.argv[1])
run.mkdir(parents=True, exist_ok=True)

document = docx.Document()
document.add_paragraph("苗木表")
for rows in ([["甲"]], [["名称", "胸径"], ["香樟", "12"], ["  银杏 ", "8"]], [["乙", "丙"]]):
    table = document.add_table(rows=len(rows), cols=len(rows[0]))
    for r, row in enumerate(rows):
        for c, text in enumerate(row):
            table.cell(r, c).text = text
document.save(run / "苗木.docx")

book = openpyxl.Workbook()
book.active.title = "灌木"
book.active["A1"] = "小叶黄杨"
sheet = book.create_sheet("乔木")
sheet["A1"], sheet["B1"] = "名称", "数量"
sheet["A2"], sheet["B2"] = "香樟", 4
sheet["A12"], sheet["B12"] = "银杏", 6
sheet.cell(row=1, column=31, value="不导入")
sheet["A30"] = "十行空行之后"
book.save(run / "苗木.xlsx")

db = sqlite3.connect(run / "苗木.db")
db.executescript("""
CREATE TABLE 苗木 (名称 TEXT, 规格 TEXT, 数量 INTEGER);
INSERT INTO 苗木 VALUES ('香樟', 'Φ12', 4), ('银杏', NULL, 6), ('桂花', 'H2.5', 9), ('红枫', 'Φ6', NULL);
""")
db.commit()
db.close()
