"""Prints what openpyxl or python-docx read from an .xlsx or .docx, one fact per line, for the C++ tests to compare.

.xlsx: "sheet NAME", "cell A1 VALUE" for every non-empty cell, "merge A1:B2" for every merged range.
.docx: "p TEXT" for every body paragraph, "table" for every body table, then "tc ROW INDEX SPAN VMERGE TEXT" for
each cell element of each row (VMERGE is restart, continue or -).
Fields are separated by tabs; tabs, line breaks and backslashes inside texts are escaped.
"""
import sys


def escaped(text):
    return str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def dump_xlsx(path):
    import openpyxl
    workbook = openpyxl.load_workbook(path)
    for sheet in workbook.worksheets:
        print("sheet\t" + escaped(sheet.title))
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None and not isinstance(cell, openpyxl.cell.cell.MergedCell):
                    print("cell\t%s\t%s" % (cell.coordinate, escaped(cell.value)))
        for merged in sorted(str(r) for r in sheet.merged_cells.ranges):
            print("merge\t" + merged)


def dump_docx(path):
    import docx
    from docx.table import Table, _Cell
    from docx.text.paragraph import Paragraph
    document = docx.Document(path)
    for block in document.element.body.iterchildren():
        tag = block.tag.rsplit("}", 1)[-1]
        if tag == "p":
            print("p\t" + escaped(Paragraph(block, document).text))
        elif tag == "tbl":
            table = Table(block, document)
            print("table")
            for r, tr in enumerate(block.tr_lst):
                for i, tc in enumerate(tr.tc_lst):
                    merge = tc.vMerge or "-"
                    print("tc\t%d\t%d\t%d\t%s\t%s" % (r, i, tc.grid_span, merge, escaped(_Cell(tc, table).text)))


def main():
    sys.stdout.reconfigure(encoding="utf-8")
    path = sys.argv[1]
    if path.endswith(".xlsx"):
        dump_xlsx(path)
    else:
        dump_docx(path)


if __name__ == "__main__":
    main()
