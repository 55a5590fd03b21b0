"""DISPCARONLINE puts the cars on the side the user points to, whichever end the span starts at, in a metre and in
a millimetre drawing: stalls 5 long (across the line, the cars at 90 degrees) and 2.5 wide along a line 30 long,
5 off the line (the row offset offered), so every stall spans 5 to 10 from the line on the chosen side, twelve
of them from one end to the other."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near  # noqa: E402


def build(doc, k):
    for y in (0, 100, 200):
        doc.modelspace().add_line((0, y * k), (30 * k, y * k))


# The line's y, the ends picked first and second (x), the side point's offset from the line, and the side (+1
# above, -1 below) the stalls must stand on.
ROWS = [(0, (0, 30), 10, 1), (100, (0, 30), -10, -1), (200, (30, 0), -10, -1)]

session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = ["DISPCARONLINE", "@click 345", "@click 1", f"@cell 310 1 2 {5 * k:g}", f"@cell 310 1 3 {2.5 * k:g}",
              "@cell 310 1 5 90", "@click 1"]
    for y, (first, second), side, _ in ROWS:
        script += [f"{first * k:g},{y * k:g}", f"{second * k:g},{y * k:g}", f"{15 * k:g},{(y + side) * k:g}"]
    script.append("*cancel*")
    session.run(f"cars_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    stalls = [[(p[0] / k, p[1] / k) for p in e.get_points("xy")]
              for e in session.saved(f"cars_{unit}").modelspace().query("LWPOLYLINE")]
    for y, _, _, sign in ROWS:
        mine = [s for s in stalls if all(abs(p[1] - y) <= 10 + 1e-6 for p in s)]
        expect(len(mine) == 12, f"{unit}: {len(mine)} stalls along the line at {y}")
        for stall in mine:
            offsets = sorted((p[1] - y) * sign for p in stall)
            expect(near(offsets[0], 5) and near(offsets[-1], 10), f"{unit}: a stall at {stall} for the line at {y}")
        xs = sorted(round(min(p[0] for p in s), 6) for s in mine)
        expect(xs == [2.5 * j for j in range(12)], f"{unit}: the stalls start at {xs}")
print("ok")
