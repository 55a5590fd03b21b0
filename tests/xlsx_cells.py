"""An exported .xlsx as a user opening it in Excel sees it: each cell's text as shown (a number with the decimals
of its number format), and whether the cell holds a number that Excel can sum."""
import openpyxl


def shown(cell):
    """The text Excel shows for the cell."""
    if cell.value is None:
        return ""
    if cell.data_type != "n":
        return str(cell.value)
    decimals = len(cell.number_format.split(".", 1)[1]) if "." in cell.number_format else 0
    return f"{cell.value:.{decimals}f}"


def sheet_rows(path):
    """The first sheet's rows as shown, and beside them which cells hold numbers (True) or texts (False)."""
    sheet = openpyxl.load_workbook(path).active
    rows = [[shown(cell) for cell in row] for row in sheet.iter_rows()]
    numbers = [[cell.value is not None and cell.data_type == "n" for cell in row] for row in sheet.iter_rows()]
    return rows, numbers


def number_text(text):
    """Whether a table text is one that the export stores as a number (as Excel takes a typed number)."""
    body = text[1:] if text.startswith("-") else text
    whole, _, fraction = body.partition(".")
    return (whole.isdigit() and (len(whole) == 1 or whole[0] != "0") and (fraction.isdigit() or "." not in body)
            and len(whole) + len(fraction) <= 15)


def check_numbers(numbers, rows):
    """Every cell whose text is a number holds a number, and every other cell a text; the first cell that is not."""
    for r, (flags, texts) in enumerate(zip(numbers, rows)):
        for c, (flag, text) in enumerate(zip(flags, texts)):
            if flag != (text != "" and number_text(text)):
                return f"row {r} column {c}: {text!r} stored as {'a number' if flag else 'a text'}"
    return None
