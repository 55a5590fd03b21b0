"""The Z labels of the contour dialog (its button 393) when 指定Z值 is cancelled: this system passes the line over
and asks for the next line, so the cancelled line gets no label and the loop goes on until the line prompt itself
is cancelled. Lines at y 0 (Z 3.5) and y 10 (Z 7), in a metre and a millimetre drawing; the label of the second
line is its proposed Z, 7, standing on the line at the picked x, 4 high in either drawing."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near  # noqa: E402


def build(doc, k):
    msp = doc.modelspace()
    msp.add_line((0, 0, 3.5), (100 * k, 0, 3.5))
    msp.add_line((0, 10 * k, 7), (100 * k, 10 * k, 7))


session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = ["GATHERVQCONTOURLINE", "@click 393", f"{30 * k:g},0", "*cancel*", f"{60 * k:g},{10 * k:g}", "",
              "*cancel*", "@click 2"]
    out = session.run(f"z_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    expect("指定Z值<3.5>:*取消*\n选择线[设置<S>]:" in out, f"{unit}: after Esc at 指定Z值 the next line is asked for")
    expect("指定Z值<7>:\n选择线[设置<S>]:*取消*" in out, f"{unit}: the second line's proposed value is taken")
    texts = list(session.saved(f"z_{unit}").modelspace().query("TEXT"))
    expect(len(texts) == 1, f"{unit}: {len(texts)} labels, not one")
    label = texts[0]
    expect(label.dxf.text == "7" and label.dxf.layer == "等高线标注" and near(label.dxf.height, 4),
           f"{unit}: the label {label.dxf.text!r} on {label.dxf.layer} {label.dxf.height} high")
    where = label.dxf.align_point if label.dxf.halign or label.dxf.valign else label.dxf.insert
    expect(near(where.x, 60 * k) and near(where.y, 10 * k), f"{unit}: the label stands at {where}")
print("ok")
