"""Hedges, gravel paths and stepping stones laid along outlines the user picks.

Hedges along a closed and along an open outline, in a metre and in a millimetre drawing. A natural hedge 2 wide
(2000) along the closed rectangle (0,0)-(20,10) gets a piece on every side, the closing side too: measured on the
inner offset (1,1)-(19,9) they are 18, 8, 18 and 8 long, 52 in all (the area 2 x 52 = 104). A clipped hedge 2 wide
along the same four corners left open at x 100 gets three pieces, 19, 8 and 19 (46, area 92). CALFENSELEN adds them
up in drawing units (millimetres and square millimetres in a millimetre drawing).

Along picked outlines in a metre drawing (ROWS below, each checked from outside): a gravel path 2 wide (tiles 2
long, 1 either side of the centre line) and stepping stones 1 wide (stones 1 long, one every 1.15, edges 0.5 either
side) along closed rectangles, along a polyline whose vertex (60, y) is repeated, and along a quarter arc of a
polyline facing down (extrusion 0,0,-1, as other programs write mirrored outlines) about (180, c) beside its mirror
image facing up about (220, c); a natural hedge 2 wide along such a pair of arcs and along a half circle of radius 10,
whose piece is measured along its arc."""
import math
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
HEDGES = [(0, "自然绿篱", (10, 0), [18, 8, 18, 8]), (1, "整形绿篱", (110, 0), [19, 8, 19])]

session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    script = []
    for item, _, (x, y), _ in HEDGES:
        script += ["DRAWGREENFENSE", f"@select 200 {item}", "@click 1", f"{2 * k:g}", f"{1 * k:g}", "S",
                   f"{x * k:g},{y * k:g}", "", ""]
    script += ["CALFENSELEN", "ALL", ""]
    out = session.run(f"hedges_{unit}", script, session.drawing(f"start_{unit}", unit, build))
    pieces = [app_record(e, "绿篱") for e in session.saved(f"hedges_{unit}").modelspace().query("LWPOLYLINE")]
    for _, kind, _, lengths in HEDGES:
        got = sorted(float(p["绿篱长度"]) for p in pieces if p.get("绿篱类型") == kind)
        expect(len(got) == len(lengths) and all(near(a, b * k) for a, b in zip(got, sorted(lengths))),
               f"{unit}: {kind} pieces {got}, not {lengths} x {k:g}")
        total = sum(lengths) * k
        line = f"{kind}:\n        宽度为<{2 * k:g}>, 长度[{total:.3f}], 面积[{total * 2 * k:.3f}]"
        expect(line in out, f"{unit}: the report lacks {line!r}")

# ---- Along picked outlines, in metres ----

QUARTER = math.tan(math.pi / 8)  # the bulge of a quarter circle


def arc_pair(msp, c):
    """The quarter circle about (180, c) from (170, c) to (180, c + 10), its polyline facing down (its own x axis the
    world's -x, its arc turning counter-clockwise there), and its mirror image about (220, c) facing up."""
    down = msp.add_lwpolyline([(-170, c, 0, 0, QUARTER), (-180, c + 10, 0, 0, 0)], format="xyseb")
    down.dxf.extrusion = (0, 0, -1)
    msp.add_lwpolyline([(230, c, 0, 0, QUARTER), (220, c + 10, 0, 0, 0)], format="xyseb")


def build_paths(doc, k):
    msp = doc.modelspace()
    for y in (200, 240):
        msp.add_lwpolyline(rectangle(0, y, 20, 10, k), close=True)
        msp.add_lwpolyline([(50, y + 1), (60, y + 1), (60, y + 1), (70, y + 1)])
    for c in (310, 350, 390):
        arc_pair(msp, c)
    # A half circle of radius 10 about (100, 420), below its ends, drawn clockwise: its hedge's piece is measured on
    # its outer side (radius 11).
    msp.add_lwpolyline([(110, 420, 0, 0, -1), (90, 420, 0, 0, 0)], format="xyseb")


def arc_picks(c):
    """Points on the two arcs about (180, c) and (220, c)."""
    s = 10 / math.sqrt(2)
    return [f"{180 - s:.4f},{c + s:.4f}", f"{220 + s:.4f},{c + s:.4f}"]


def lines(doc, layer=None):
    return [e for e in doc.modelspace().query("LWPOLYLINE") if layer is None or e.dxf.layer == layer]


def inserts(doc, block):
    return [e for e in doc.modelspace().query("INSERT") if e.dxf.name == block]


def corners(e):
    return sorted((round(x, 6), round(y, 6)) for x, y in e.get_points("xy"))


def closed_edges(doc, layer, y, half):
    """The closed edge lines of the rectangle (0, y)-(20, y + 10) at half its width out and in."""
    got = sorted((corners(e), e.closed) for e in lines(doc, layer)
                 if all(-2 < p[0] < 22 and y - 2 < p[1] < y + 12 for p in corners(e)))
    want = sorted((sorted((round(px, 6), round(py, 6)) for px, py in rectangle(-d, y - d, 20 + 2 * d, 10 + 2 * d)),
                   True) for d in (half, -half))
    return got == want, got


def around(points, centre, low, high):
    """Whether every point lies between low and high from the centre."""
    return all(low - 1e-6 <= math.hypot(x - centre[0], y - centre[1]) <= high + 1e-6 for x, y in points)


def arc_centre(e):
    """The centre of the arc of a two-vertex polyline, in world coordinates."""
    (x0, y0, b), (x1, y1, _) = e.get_points("xyb")
    chord = math.hypot(x1 - x0, y1 - y0)
    offset = chord * (1 - b * b) / (4 * b)
    return (x0 + x1) / 2 - (y1 - y0) / chord * offset, (y0 + y1) / 2 + (x1 - x0) / chord * offset


def near_arc(e, c, cx):
    return all(cx - 12 < x < cx + 12 and c - 2 < y < c + 12 for x, y in e.get_points("xy"))


def gravel_closing_side(doc):
    tiles = sorted(round(t.dxf.insert.y, 6) for t in inserts(doc, "卵石路1")
                   if near(t.dxf.insert.x, 0) and near(t.dxf.rotation, 270) and 199 < t.dxf.insert.y < 211)
    ok, edges = closed_edges(doc, "碎石路", 200, 1)
    # The outline laid along is erased, as a centre line is.
    gone = not [e for e in lines(doc, "0") if corners(e) == sorted(rectangle(0, 200, 20, 10))]
    return tiles == [202, 204, 206, 208, 210] and ok and gone, (tiles, edges, gone)


def tingbu_closing_side(doc):
    stones = sorted((round(s.dxf.insert.y, 6), round(s.dxf.xscale, 6)) for s in inserts(doc, "墩式汀步石1")
                    if near(s.dxf.insert.x, 0) and near(s.dxf.rotation, 270) and 239 < s.dxf.insert.y < 251)
    want = sorted([(round(250 - 1.15 * j, 6), 2.0) for j in range(8)] + [(240.8, 1.6)])
    ok, edges = closed_edges(doc, "汀步", 240, 0.5)
    return stones == want and ok, (stones, edges)


def straight_edges(doc, layer, y, half):
    """The joined edge lines along (50, y)-(70, y): straight, half the width off the centre line at every vertex."""
    edges = [e for e in lines(doc, layer) if all(49 < x < 71 and y - 2 < py < y + 2 for x, py in e.get_points("xy"))]
    offsets = sorted({round(abs(py - y), 6) for e in edges for _, py in e.get_points("xy")})
    spans = sorted((round(min(x for x, _ in e.get_points("xy")), 6), round(max(x for x, _ in e.get_points("xy")), 6))
                   for e in edges)
    bulges = [b for e in edges for *_, b in e.get_points("xyb")]
    ok = len(edges) == 2 and offsets == [half] and spans == [(50, 70)] * 2 and not any(bulges)
    return ok, [e.get_points("xy") for e in edges]


def along_arcs(doc, block, c):
    """The tiles or stones along both arcs about (180, c) and (220, c) stand on them, and a single segment's own
    edge lines are arcs about the same centres."""
    for cx in (180, 220):
        laid = [(t.dxf.insert.x, t.dxf.insert.y) for t in inserts(doc, block) if c - 2 < t.dxf.insert.y < c + 12
                and cx - 12 < t.dxf.insert.x < cx + 12]
        if len(laid) < 5 or not around(laid, (cx, c), 10, 10):
            return False, (cx, laid)
        edges = [e for e in lines(doc) if near_arc(e, c, cx) and len(e) == 2]
        centres = [arc_centre(e) for e in edges]
        if len(edges) != 2 or not all(math.hypot(x - cx, y - c) < 1e-6 for x, y in centres):
            return False, (cx, centres)
    return True, ""


def hedge_arcs(doc):
    """Every vertex of the hedge's pieces along both arcs about (180, 310) and (220, 310) lies 9 to 11 from it."""
    for cx in (180, 220):
        pieces = [e for e in lines(doc) if app_record(e, "绿篱") and near_arc(e, 310, cx)]
        points = [p for e in pieces for p in e.get_points("xy")]
        if not pieces or not around(points, (cx, 310), 9, 11):
            return False, (cx, sorted(round(math.hypot(x - cx, y - 310), 3) for x, y in points)[::10])
    return True, ""


def half_circle_hedge(doc):
    """The record of the hedge's one piece along the half circle about (100, 420)."""
    got = [app_record(e, "绿篱")["绿篱长度"] for e in lines(doc)
           if app_record(e, "绿篱") and all(85 < x < 115 and 405 < y < 425 for x, y in e.get_points("xy"))]
    return got == [f"{HALF_OUTER:.3f}"], got


# What the user does in a metre drawing, each command run once over its outlines, and what each row checks.
SCRIPT = (["DRAWGRAVELROAD", "@set 233 2", "@click 399", "10,200", "55,201"] + arc_picks(350) + [""]
          + ["DRAWTINGBU", "@check 234 1", "@click 399", "10,240", "55,241"] + arc_picks(390) + [""]
          + ["DRAWGREENFENSE", "@select 200 0", "@click 1", "2", "1", "S"] + arc_picks(310) + ["100,410", "", ""]
          + ["CALFENSELEN", "W", "85,405", "115,425", ""])
# The half circle's piece, measured along its outer side's arc, as its record writes it: CALFENSELEN adds up such texts.
HALF_OUTER = round(math.pi * 11, 3)
ROWS = [
    ("a gravel path along a closed rectangle has tiles on its closing side and closed edge lines",
     gravel_closing_side),
    ("stepping stones along a closed rectangle: stones on its closing side, closed edge lines", tingbu_closing_side),
    ("a gravel path along a repeated vertex keeps straight edges", lambda doc: straight_edges(doc, "碎石路", 201, 1)),
    ("stepping stones along a repeated vertex keep straight edges", lambda doc: straight_edges(doc, "汀步", 241, 0.5)),
    ("gravel tiles along a quarter arc facing down and its mirror image", lambda doc: along_arcs(doc, "卵石路1", 350)),
    ("stepping stones along a quarter arc facing down and its mirror image",
     lambda doc: along_arcs(doc, "墩式汀步石1", 390)),
    ("a hedge along a quarter arc facing down and its mirror image", hedge_arcs),
    ("a hedge along a half circle records its arc's length", half_circle_hedge),
]
out = session.run("paths_m", SCRIPT, session.drawing("paths_start", "m", build_paths))
doc = session.saved("paths_m")
wrong = [f"{name}: {got}" for name, check in ROWS for ok, got in [check(doc)] if not ok]
total = f"自然绿篱:\n        宽度为<2>, 长度[{HALF_OUTER:.3f}], 面积[{HALF_OUTER * 2:.3f}]"
if total not in out:
    wrong.append(f"CALFENSELEN of the half circle's hedge: the report lacks {total!r}")
expect(not wrong, "\n".join(wrong))
print("ok")
