"""CREATEPOLT's area in hectares, in a metre and in a millimetre drawing, on a closed and on an open outline: the
closed 100 x 50 rectangle with a 20 x 20 island (and a 5 x 5 island inside that, not taken off again) holds
(5000 - 400) / 10000 = 0.4600 ha; the same four corners left open give the area of the figure they close, 0.5000
ha, and stay open. A millimetre drawing a thousand times larger shows the same hectares (its area divided by
10^10). The dialog shows the area and the plot record keeps it."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, app_record, expect, rectangle  # noqa: E402


def build(doc, k):
    msp = doc.modelspace()
    msp.add_lwpolyline(rectangle(0, 0, 100, 50, k), close=True)
    msp.add_lwpolyline(rectangle(10, 10, 20, 20, k), close=True)
    msp.add_lwpolyline(rectangle(12, 12, 5, 5, k), close=True)
    msp.add_lwpolyline(rectangle(200, 0, 100, 50, k))


# The pick on the outline's edge (metres) and the area it shows and keeps.
ROWS = [((50, 0), "0.4600", True), ((250, 0), "0.5000", False)]

session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = []
    for (x, y), _, _ in ROWS:
        script += ["CREATEPOLT", "@click 233", f"{x * k:g},{y * k:g}", "@click 1"]
    out = session.run(f"plots_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    msp = session.saved(f"plots_{unit}").modelspace()
    for i, ((x, y), area, closed) in enumerate(ROWS):
        # The dialog opens, shows its fields, and shows them again with the outline's area once it is picked.
        after_pick = out.split(f"{x * k:g},{y * k:g}")[1]
        expect(f"  207: {area}\n" in after_pick.split("命令:")[0], f"{unit}: the dialog shows {area} for row {i}")
        plots = [e for e in msp.query("LWPOLYLINE") if app_record(e, "地块类")
                 and abs(e.get_points("xy")[0][0] - rectangle(x - 50, 0, 0, 0, k)[0][0]) < 1e-6]
        expect(len(plots) == 1, f"{unit}: one plot from row {i}")
        record = app_record(plots[0], "地块类")
        expect(record.get("地块面积") == area, f"{unit}: row {i} keeps {record}")
        expect(bool(plots[0].closed) == closed, f"{unit}: row {i} closed {plots[0].closed}")
print("ok")
