"""What the land-table checks read from a run folder: the drawn table's texts, and the text, Excel and Word
exports under the install folder's 导出文件."""
import os
import sys

from pathlib import Path

import docx
import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from xlsx_cells import check_numbers, sheet_rows  # noqa: E402


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def expect(condition, message):
    if not condition:
        fail(message)


def drawing(run):
    doc = ezdxf.readfile(os.path.join(run, "out.dxf"))
    auditor = doc.audit()
    expect(not auditor.has_errors, "audit errors: %s" % [str(e) for e in auditor.errors])
    return doc


def table_texts(doc, layer="地块表"):
    """The texts on the table layer: text -> (x, y) of its alignment point."""
    found = {}
    for text in doc.modelspace().query("TEXT"):
        if text.dxf.layer != layer:
            continue
        at = text.dxf.align_point if (text.dxf.halign or text.dxf.valign) else text.dxf.insert
        found.setdefault(text.dxf.text, []).append((round(at[0], 6), round(at[1], 6), round(text.dxf.height, 6)))
    return found


def exported(run, name):
    return os.path.join(run, "install", "导出文件", name)


def text_rows(run, name):
    """The rows of a text export: GBK, CRLF, cells split at tabs with their padding cut."""
    with open(exported(run, name), "rb") as f:
        data = f.read()
    lines = data.decode("gbk").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [[cell.rstrip(" ") for cell in line.split("\t")] for line in lines]


def excel_rows(run, name):
    """The rows of the workbook named after its table, as Excel shows them; its cells whose text is a number
    must hold numbers, and the others texts."""
    rows, numbers = sheet_rows(exported(run, name))
    wrong = check_numbers(numbers, rows)
    expect(wrong is None, "%s: %s" % (name, wrong))
    return rows


def word_rows(run, name):
    document = docx.Document(exported(run, name))
    return [[cell.text for cell in row.cells] for row in document.tables[0].rows]


def expect_rows(actual, expected, what):
    expect(len(actual) == len(expected), "%s: %d rows, expected %d:\n%s" % (what, len(actual), len(expected), actual))
    for i, (a, e) in enumerate(zip(actual, expected)):
        expect(a == e, "%s row %d: %s, expected %s" % (what, i, a, e))
