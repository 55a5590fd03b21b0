"""FILLDIM's label in a metre and in a millimetre drawing: a closed 10 x 10 square (10000 x 10000) chosen with
选择 and labelled from (5,5) bent at (15,15), its text line dragged to the right. The label is as high as the
settings say in a metre drawing (4) and 1500 high in a millimetre drawing; its area is the square's in drawing
units ("%G": 100, or 1E+08 square millimetres). The text stands h / 6 above the leader's last leg, from the bend."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near, rectangle  # noqa: E402


def build(doc, k):
    doc.modelspace().add_lwpolyline(rectangle(0, 0, 10, 10, k), close=True)


ROWS = {"m": (1.0, 4.0, "100"), "mm": (1000.0, 1500.0, "1E+08")}

session = Session()
for unit, (k, height, area) in ROWS.items():
    script = ["FILLDIM", "@click 360", f"0,{5 * k:g}", "", "@click 367", f"{5 * k:g},{5 * k:g}",
              f"{15 * k:g},{15 * k:g}", f"drag {25 * k:g},{15 * k:g}", f"{25 * k:g},{15 * k:g}", "@click 2"]
    session.run(f"label_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    texts = list(session.saved(f"label_{unit}").modelspace().query("TEXT"))
    expect(len(texts) == 1, f"{unit}: {len(texts)} label texts")
    text = texts[0]
    expect(area in text.dxf.text and near(text.dxf.height, height), f"{unit}: {text.dxf.text!r} {text.dxf.height} high")
    expect(near(text.dxf.insert.x, 15 * k) and near(text.dxf.insert.y, 15 * k + height / 6),
           f"{unit}: the label stands at {text.dxf.insert}")
print("ok")
