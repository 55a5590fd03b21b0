"""MEASUREDISTANCE and MEASUREAREA in a metre and in a millimetre drawing: every length is reported in metres and
every area in square metres, so the same site drawn a thousand times larger in millimetres reports the same
numbers. The outlines: a closed 12.5 x 10 rectangle (area 125, perimeter 45 with its closing side) and the same
four points left open (length 12.5 + 10 + 12.5 = 35; the area AutoCAD gives an open curve is that of the closed
figure, 125). A label in a millimetre drawing is the record's height 5 times 1000 high."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near, number  # noqa: E402

CORNERS = [(0, 0), (12.5, 0), (12.5, 10), (0, 10)]


def build(doc, k):
    msp = doc.modelspace()
    msp.add_lwpolyline([(x * k, y * k) for x, y in CORNERS], close=True)
    msp.add_lwpolyline([(x * k + 100 * k, y * k) for x, y in CORNERS])


# Command, inputs (points in metres, scaled to the drawing), and what the command line must show, in order.
ROWS = [
    ("MEASUREDISTANCE", [(0, 0), (30, 40)], ["该距离为:<50>米."]),
    ("MEASUREDISTANCE", ["S", (6, 0), (6, 0), (106, 0), ""],
     ["当前线长:<45>米, 累计线长:<45>米.", "当前线长:<45>米, 累计线长:<90>米.", "当前线长:<35>米, 累计线长:<125>米."]),
    ("MEASUREAREA", [(6, 0), "N"], ["面积为<125>平方米、周长为<45>米。"]),
    ("MEASUREAREA", [(106, 0), "N"], ["面积为<125>平方米、周长为<35>米。"]),
    ("MEASUREAREA", ["P", (5, 5), "N"], ["面积为<125>平方米、周长为<45>米。"]),
    ("MEASUREAREA", ["D", (200, 0), (210, 0), (210, 20), (200, 20), "C", "N"], ["面积为<200>平方米、周长为<60>米。"]),
    # The label: Y, placed from (0, 5) with its text line dragged to the right of (20, 5).
    ("MEASUREAREA", [(6, 0), "Y", (0, 5), (20, 5), (30, 5)], ["面积为<125>平方米、周长为<45>米。"]),
]


def typed(value, k):
    return f"{number(value[0], k)},{number(value[1], k)}" if isinstance(value, tuple) else value


session = Session()
for unit in ("m", "mm"):
    k = 1.0 if unit == "m" else 1000.0
    script = []
    for command, inputs, _ in ROWS:
        script += [command] + [typed(v, k) for v in inputs] + ["*cancel*"]
    out = session.run(f"measure_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    at = 0
    for command, _, shown in ROWS:
        at = out.index("命令: " + command, at)
        for line in shown:
            found = out.find(line, at)
            expect(found >= 0 and found < out.find("命令: ", at + 1), f"{unit}: {command} does not show {line}")
            at = found
    texts = list(session.saved(f"measure_{unit}").modelspace().query("TEXT"))
    expect(len(texts) == 1 and texts[0].dxf.text == "面积为<125>平方米、周长为<45>米", f"{unit}: the label {texts}")
    expect(near(texts[0].dxf.height, 5 * k), f"{unit}: the label is {texts[0].dxf.height} high")
    expect(near(texts[0].dxf.insert.y, (5 + 5 / 6) * k), f"{unit}: the label stands at {texts[0].dxf.insert}")
print("ok")
