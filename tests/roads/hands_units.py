"""Roads with a different width on each side, in a metre and a millimetre drawing: carriageways 6 (left) and 8
(right), sidewalks 2 and 4, total 20; left is left of the direction the road is drawn in. Every segment's record
keeps each width under its own side's key, and each edge lies on its own side at carriageway (+ sidewalk) from the
centre line. Drawn east from (0, 0) to (200, 0) and north to (200, 200) with rounded corners at kerb radius 18:
the centre piece is rounded at 18 + (6 + 8) / 2 = 25, from (175, 0) to (200, 25); each carriageway edge piece at
18 and each sidewalk piece at 18 - (2 + 4) / 2 = 15, tangent to its two edges. A second road crossing the first
at (100, 0) splits it: both halves keep the widths on their sides."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, app_record, expect, near, points_near  # noqa: E402

WIDTHS = {"道路左车道宽": 6, "道路右车道宽": 8, "道路左人行道宽": 2, "道路右人行道宽": 4, "道路总宽度": 20}
EDGE_KEYS = ["道路左车道句柄", "道路右车道句柄", "道路左人行道句柄", "道路右人行道句柄"]
QUARTER = math.tan(math.pi / 8)


def road_dialog(widths, k, corner=None):
    """The road dialog answered with a 支路 of these widths (left, right carriageway, left, right sidewalk, total),
    not symmetric; with a rounded corner of kerb radius 18 when `corner`."""
    lines = ["DRAWROAD", "@select 203 城市型", "@select 204 支路", "@check 332 0"]
    for control, value in zip((206, 207, 208, 209, 205), widths):
        lines.append(f"@set {control} {value * k:g}")
    if corner:
        lines += ["@click 233", "@select 228 内中外均圆角", f"@set 215 {18 * k:g}"]
    return lines + ["@click 200"]


def pt(x, y, k):
    return f"{x * k:g},{y * k:g}"


# Each case: the script (for k drawing units a metre) and, per centre line (its two ends, in any order), where
# its edges lie: ("y", c) or ("x", c) for a straight edge on that line, or the two ends and the bulge of a piece.
CASES = {
    "bend": (lambda k: road_dialog((6, 8, 2, 4, 20), k, corner=True) + [pt(0, 0, k), pt(200, 0, k), pt(200, 200, k), ""], {
        ((0, 0), (175, 0)): {"道路左车道句柄": ("y", 6), "道路左人行道句柄": ("y", 8), "道路右车道句柄": ("y", -8),
                             "道路右人行道句柄": ("y", -12)},
        ((200, 25), (200, 200)): {"道路左车道句柄": ("x", 194), "道路左人行道句柄": ("x", 192),
                                  "道路右车道句柄": ("x", 208), "道路右人行道句柄": ("x", 212)},
        ((175, 0), (200, 25)): {"道路左车道句柄": ((176, 6), (194, 24)), "道路右车道句柄": ((190, -8), (208, 10)),
                                "道路左人行道句柄": ((177, 8), (192, 23)), "道路右人行道句柄": ((197, -12), (212, 3))},
    }),
    "junction": (lambda k: road_dialog((6, 8, 2, 4, 20), k) + [pt(0, 0, k), pt(200, 0, k), ""]
                 + road_dialog((12, 12, 3, 3, 30), k) + [pt(100, -100, k), pt(100, 100, k), ""], {
        ((0, 0), (100, 0)): {"道路左车道句柄": ("y", 6), "道路左人行道句柄": ("y", 8), "道路右车道句柄": ("y", -8),
                             "道路右人行道句柄": ("y", -12)},
        ((100, 0), (200, 0)): {"道路左车道句柄": ("y", 6), "道路左人行道句柄": ("y", 8), "道路右车道句柄": ("y", -8),
                               "道路右人行道句柄": ("y", -12)},
    }),
}


def check_edge(doc, k, where, key, record, ends):
    edge = doc.entitydb.get(record.get(key, ""))
    expect(edge is not None and edge.is_alive, f"{where}: no live {key}")
    points = [(p[0] / k, p[1] / k) for p in edge.get_points("xy")]
    if isinstance(ends[0], str):
        axis, value = ends
        i = 1 if axis == "y" else 0
        expect(all(near(p[i], value) for p in points), f"{where}: {key} at {points}, not {axis} = {value}")
        return
    bulge = edge.get_points("xyb")[0][2]
    expect(points_near(points, list(ends)) and near(abs(bulge), QUARTER), f"{where}: {key} {points} {bulge}")


session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    for name, (script, segments) in CASES.items():
        session.run(f"{name}_{unit}", script(k), session.drawing(f"start_{unit}", unit))
        doc = session.saved(f"{name}_{unit}")
        centres = {}
        for e in doc.modelspace().query("LWPOLYLINE"):
            record = app_record(e, "道路中心线")
            if record:
                ends = [(round(p[0] / k, 6), round(p[1] / k, 6)) for p in e.get_points("xy")]
                centres[frozenset(ends)] = record
        for ends, edges in segments.items():
            where = f"{name} {unit} {ends}"
            record = centres.get(frozenset(ends))
            expect(record is not None, f"{where}: no centre line there among {list(centres)}")
            for key, width in WIDTHS.items():
                expect(near(float(record.get(key, "nan")), width * k), f"{where}: {key} = {record.get(key)}")
            for key in EDGE_KEYS:
                check_edge(doc, k, where, key, record, edges[key])
print("ok")
