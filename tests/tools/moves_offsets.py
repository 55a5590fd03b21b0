"""Moves and offsets checked by their coordinates, in a metre and a millimetre drawing (lengths typed in drawing
units, k = 1 or 1000): ZAXISMOVE -2.5k takes the circle of radius 2k at (20k, 0, 3k) to z 0.5k, its centre and
radius kept; ZAXISCOPY 10k copies the line (0,0,5k)-(10k,0,5k) 10 up, the source staying;
LINETEAMOFFEST makes two copies 1.5k apart on the side of the picked point, above one line and below another;
LINEBOTHOFFEST puts a copy 2k on each side of its line and erases the line."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near  # noqa: E402


def build(doc, k):
    msp = doc.modelspace()
    msp.add_circle((20 * k, 0, 3 * k), 2 * k)
    msp.add_line((0, 0, 5 * k), (10 * k, 0, 5 * k))
    for y in (100, 200, 300):
        msp.add_line((0, y * k), (10 * k, y * k))


def pt(x, y, k):
    return f"{x * k:g},{y * k:g}"


session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = ["ZAXISMOVE", f"{-2.5 * k:g}", pt(22, 0, k), "",
              "ZAXISCOPY", f"{10 * k:g}", pt(5, 0, k), "",
              "LINETEAMOFFEST", pt(5, 100, k), "", "2", f"{1.5 * k:g}", pt(5, 105, k),
              "LINETEAMOFFEST", pt(5, 200, k), "", "2", f"{1.5 * k:g}", pt(5, 195, k),
              "LINEBOTHOFFEST", pt(5, 300, k), f"{2 * k:g}"]
    session.run(f"moves_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    msp = session.saved(f"moves_{unit}").modelspace()
    (circle,) = msp.query("CIRCLE")
    expect(circle.dxf.center.isclose((20 * k, 0, 0.5 * k)) and near(circle.dxf.radius, 2 * k),
           f"{unit}: the circle at {circle.dxf.center}")
    lines = sorted((round(e.dxf.start.y / k, 6), round(e.dxf.start.z / k, 6), round(e.dxf.start.x / k, 6),
                    round(e.dxf.end.x / k, 6), round(e.dxf.end.y / k, 6), round(e.dxf.end.z / k, 6))
                   for e in msp.query("LINE"))
    want = sorted([(0, 5, 0, 10, 0, 5), (0, 15, 0, 10, 0, 15),
                   (100, 0, 0, 10, 100, 0), (101.5, 0, 0, 10, 101.5, 0), (103, 0, 0, 10, 103, 0),
                   (200, 0, 0, 10, 200, 0), (198.5, 0, 0, 10, 198.5, 0), (197, 0, 0, 10, 197, 0),
                   (302, 0, 0, 10, 302, 0), (298, 0, 0, 10, 298, 0)])
    expect(lines == want, f"{unit}: the lines {lines}, not {want}")
print("ok")
