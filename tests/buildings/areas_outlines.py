"""DRAWARCH on picked outlines, in a metre and in a millimetre drawing: a closed 20 x 10 polyline, the same four
corners left open (the building closes it) and four lines round a 20 x 10 rectangle (joined into one closed
outline, the lines erased). Each footprint is 200 square metres ("200.0000"; the millimetre drawing's square
millimetres divided by 10^6) and, with the two floors offered, the floor area 400."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, app_record, expect, rectangle  # noqa: E402


def corners(x, k):
    return rectangle(x, 0, 20, 10, k)


def build(doc, k):
    msp = doc.modelspace()
    msp.add_lwpolyline(corners(0, k), close=True)
    msp.add_lwpolyline(corners(100, k))
    points = corners(200, k)
    for a, b in zip(points, points[1:] + points[:1]):
        msp.add_line(a, b)


# How each outline is picked (metres) and where it lies.
ROWS = [(["10,0", ""], 0), (["110,0", ""], 100), (["C", "195,-5", "225,15", ""], 200)]


def typed(value, k):
    if "," not in value:
        return value
    x, y = (float(v) for v in value.split(","))
    return f"{x * k:g},{y * k:g}"


session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = []
    for picks, _ in ROWS:
        script += ["DRAWARCH", "@click 232"] + [typed(p, k) for p in picks] + ["@click 1"]
    out = session.run(f"arch_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    expect(out.count("  240: 200.0000\n") == len(ROWS), f"{unit}: every footprint shows 200.0000")
    msp = session.saved(f"arch_{unit}").modelspace()
    expect(not list(msp.query("LINE")), f"{unit}: the four lines were joined")
    for _, x in ROWS:
        found = [e for e in msp.query("LWPOLYLINE") if app_record(e, "建筑类")
                 and abs(min(p[0] for p in e.get_points("xy")) - x * k) < 1e-6]
        expect(len(found) == 1, f"{unit}: one building at {x}")
        building = found[0]
        points = sorted((round(p[0] / k, 6), round(p[1] / k, 6)) for p in building.get_points("xy"))
        expect(building.closed and points == sorted((px / k, py / k) for px, py in corners(x, k)),
               f"{unit}: the building at {x} is {points}, closed {building.closed}")
        record = app_record(building, "建筑类")
        expect(record.get("占地面积") == "200.0000" and float(record.get("建筑面积", "0")) == 400,
               f"{unit}: the building at {x} keeps {record}")
print("ok")
