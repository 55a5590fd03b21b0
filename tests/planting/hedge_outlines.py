"""Hedges along a closed and along an open outline, in a metre and in a millimetre drawing. A natural hedge 2
wide (2000) along the closed rectangle (0,0)-(20,10) gets a piece on every side, the closing side too: measured
on the inner offset (1,1)-(19,9) they are 18, 8, 18 and 8 long, 52 in all (the area 2 x 52 = 104). A clipped hedge
2 wide along the same four corners left open at x 100 gets three pieces, 19, 8 and 19 (46, area 92). CALFENSELEN
adds them up in drawing units (millimetres and square millimetres in a millimetre drawing)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, app_record, expect, near, rectangle  # noqa: E402


def build(doc, k):
    """The rectangle (0,0)-(20,10) closed, and its corners moved to x 100 and left open."""
    msp = doc.modelspace()
    msp.add_lwpolyline(rectangle(0, 0, 20, 10, k), close=True)
    msp.add_lwpolyline(rectangle(100, 0, 20, 10, k))


# Kind (dialog item and record text), the pick on the outline (metres), the piece lengths (metres).
ROWS = [(0, "自然绿篱", (10, 0), [18, 8, 18, 8]), (1, "整形绿篱", (110, 0), [19, 8, 19])]

session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = []
    for item, _, (x, y), _ in ROWS:
        script += ["DRAWGREENFENSE", f"@select 200 {item}", "@click 1", f"{2 * k:g}", f"{1 * k:g}", "S",
                   f"{x * k:g},{y * k:g}", "", ""]
    script += ["CALFENSELEN", "ALL", ""]
    out = session.run(f"hedges_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    pieces = [app_record(e, "绿篱") for e in session.saved(f"hedges_{unit}").modelspace().query("LWPOLYLINE")]
    for _, kind, _, lengths in ROWS:
        got = sorted(float(p["绿篱长度"]) for p in pieces if p.get("绿篱类型") == kind)
        expect(len(got) == len(lengths) and all(near(a, b * k) for a, b in zip(got, sorted(lengths))),
               f"{unit}: {kind} pieces {got}, not {lengths} x {k:g}")
        total = sum(lengths) * k
        line = f"{kind}:\n        宽度为<{2 * k:g}>, 长度[{total:.3f}], 面积[{total * 2 * k:.3f}]"
        expect(line in out, f"{unit}: the report lacks {line!r}")
print("ok")
