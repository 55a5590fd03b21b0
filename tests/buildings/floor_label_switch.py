"""SHIFTARCHFLOORDIM both ways, in a metre and a millimetre drawing, with the default settings (dot radius 1, gap 2:
a pitch of 4; text 4 high, 4000 in millimetres, dots never scaled). A label of n dots at P becomes the text "nF"
at the middle of its dot centres; that text becomes n dots again whose first centre lies gap + radius = 3 left of
the text, the rows running on to the right and down. Labels of more than six floors stay text."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near  # noqa: E402


def dots(x, y, n):
    """The dot centres of an n-floor label at (x, y): rows of three (two for four floors), one pitch apart."""
    row = 2 if n == 4 else 3
    return [(x + 4 * (i % row), y - 4 * (i // row)) for i in range(n)]


def middle(centres):
    xs, ys = [c[0] for c in centres], [c[1] for c in centres]
    return ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)


# Floors and label point of each label, one label every 10000 along x (a millimetre text is 4000 high).
ROWS = [(5, (0, 0)), (4, (10000, 0)), (6, (20000, 0)), (1, (30000, 0)), (8, (40000, 0))]


def switch_all():
    """SHIFTARCHFLOORDIM on every label, each picked by a crossing window round it."""
    script = []
    for _, (x, y) in ROWS:
        script += ["SHIFTARCHFLOORDIM", "C", f"{x - 20},{y - 20}", f"{x + 20},{y + 20}", ""]
    return script


def near_label(msp, kind, x):
    return [e for e in msp.query(kind) if x - 20 < (e.dxf.center if kind == "CIRCLE" else e.dxf.align_point).x < x + 20]


session = Session()
for unit in ("m", "mm"):
    height = 4 if unit == "m" else 4000
    labels = []
    for floors, (x, y) in ROWS:
        labels += ["ARCHFLOORDIM", str(floors), f"{x},{y}", ""]
    session.run(f"text_{unit}", labels + switch_all(), session.drawing(f"start_{unit}", unit))
    msp = session.saved(f"text_{unit}").modelspace()
    for floors, (x, y) in ROWS:
        texts = near_label(msp, "TEXT", x)
        at = middle(dots(x, y, floors)) if floors <= 6 else (x, y)
        expect(len(texts) == 1 and texts[0].dxf.text == f"{floors}F" and not near_label(msp, "CIRCLE", x),
               f"{unit}: {floors} floors as text")
        expect(near(texts[0].dxf.align_point.x, at[0]) and near(texts[0].dxf.align_point.y, at[1])
               and near(texts[0].dxf.height, height), f"{unit}: {floors}F at {texts[0].dxf.align_point}, not {at}")
    expect(not list(msp.query("HATCH")), f"{unit}: the dots' fills went with them")

    session.run(f"dots_{unit}", switch_all(), session.folder / f"text_{unit}.dxf")
    msp = session.saved(f"dots_{unit}").modelspace()
    for floors, (x, y) in ROWS:
        texts, circles = near_label(msp, "TEXT", x), near_label(msp, "CIRCLE", x)
        if floors > 6:
            expect(len(texts) == 1 and not circles, f"{unit}: {floors}F stays text")
            continue
        text_at = middle(dots(x, y, floors))
        want = dots(text_at[0] - 3, text_at[1], floors)
        got = sorted(((c.dxf.center.x, c.dxf.center.y) for c in circles), key=lambda c: (-round(c[1], 6), c[0]))
        expect(not texts, f"{unit}: {floors} floors: the text is gone")
        expect(len(got) == floors and all(near(c[0], w[0]) and near(c[1], w[1]) for c, w in zip(got, want)),
               f"{unit}: {floors} floors: dots at {got}, not {want}")
        expect(all(near(c.dxf.radius, 1) and c.dxf.layer == "建筑层数标注" for c in circles), f"{unit}: dot radius")
    fills = [h for h in msp.query("HATCH")
             if h.dxf.pattern_name == "SOLID" and h.dxf.solid_fill == 1 and h.dxf.layer == "建筑层数标注"]
    expect(len(fills) == sum(f for f, _ in ROWS if f <= 6), f"{unit}: one fill per dot")
print("ok")
