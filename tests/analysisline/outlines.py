"""SIGHTANALYSELINE on every kind of path, in a metre and in a millimetre drawing: an open polyline keeps its
three vertices; a closed one of four vertices gives five, the closing side counted (the first vertex again, its
bulge 0); a line gives its two ends; a counter-clockwise quarter arc of radius 10 gives its ends and middle with
the bulge tan(22.5 / 2 degrees) on both halves; a circle of radius 5 gives five points, a quarter circle (bulge
2^0.5 - 1) after another, counter-clockwise from the right. The new line is as wide as the dialog offers: 6, or
6000 in a millimetre drawing."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect, near  # noqa: E402

R2 = math.sqrt(0.5)


def build(doc, k):
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (30 * k, 0), (30 * k, 20 * k)])
    msp.add_lwpolyline([(0, 100 * k), (30 * k, 100 * k), (30 * k, 120 * k), (0, 120 * k)], close=True)
    msp.add_line((0, 200 * k), (20 * k, 200 * k))
    msp.add_arc((0, 300 * k), 10 * k, 0, 90)
    msp.add_circle((0, 400 * k), 5 * k)


# The pick on each path (metres) and the vertices and bulges of the analysis line it becomes.
ROWS = [
    ((15, 0), [(0, 0), (30, 0), (30, 20)], [0, 0, 0]),
    ((15, 100), [(0, 100), (30, 100), (30, 120), (0, 120), (0, 100)], [0, 0, 0, 0, 0]),
    ((10, 200), [(0, 200), (20, 200)], [0, 0]),
    ((10 * R2, 300 + 10 * R2), [(10, 300), (10 * R2, 300 + 10 * R2), (0, 310)],
     [math.tan(math.radians(11.25))] * 2 + [0]),
    ((5, 400), [(5, 400), (0, 405), (-5, 400), (0, 395), (5, 400)], [math.sqrt(2) - 1] * 4 + [0]),
]


def record(line):
    """The width, the vertices and the bulges of an analysis line, from its own DXF record."""
    marked = {sub[0].value: list(sub)[1:] for sub in line.xtags.subclasses if sub[0].code == 100}
    values = [t.value for t in marked["AcDbPLOMLine"]]
    count = int(values[15])
    vertices = [tuple(v[:2]) for v in values[16:16 + count]]
    bulges = values[17 + count:17 + 2 * count]
    return values[1], vertices, bulges


session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = []
    for (x, y), _, _ in ROWS:
        script += ["SIGHTANALYSELINE", "@click 201", f"{x * k:g},{y * k:g}", "", "@click 1"]
    session.run(f"paths_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    msp = session.saved(f"paths_{unit}").modelspace()
    lines = [e for e in msp if e.dxftype() == "AcDbPLOMLine"]
    expect(len(lines) == len(ROWS) and not [e for e in msp if e.dxftype() != "AcDbPLOMLine"],
           f"{unit}: every path became an analysis line: {[e.dxftype() for e in msp]}")
    got = sorted((record(e) for e in lines), key=lambda r: r[1][0][1])
    for (width, vertices, bulges), (_, want_vertices, want_bulges) in zip(got, ROWS):
        scaled = [(x * k, y * k) for x, y in want_vertices]
        expect(near(width, 6 * k), f"{unit}: width {width}")
        expect(len(vertices) == len(scaled) and all(near(a[0], b[0]) and near(a[1], b[1])
                                                    for a, b in zip(vertices, scaled)),
               f"{unit}: vertices {vertices}, not {scaled}")
        expect(len(bulges) == len(want_bulges) and all(near(a, b) for a, b in zip(bulges, want_bulges)),
               f"{unit}: bulges {bulges}, not {want_bulges}")
print("ok")
