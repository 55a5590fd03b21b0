"""Checks that the drawing korvelcad saved from draw.scr holds exactly the
entities the script drew, at their coordinates, and passes ezdxf's audit; and
that its SVG picture shows each of them where the drawing has it."""
import math
import sys
import xml.etree.ElementTree as ET

import ezdxf


def close(a, b):
    return all(math.isclose(x, y, abs_tol=1e-6) for x, y in zip(a, b))


def describe(e):
    t = e.dxftype()
    if t == "LINE":
        return (t, tuple(e.dxf.start)[:2] + tuple(e.dxf.end)[:2])
    if t == "LWPOLYLINE":
        return (t, tuple(c for p in e.get_points("xyb") for c in p) + (float(e.closed),))
    if t == "CIRCLE":
        return (t, tuple(e.dxf.center)[:2] + (e.dxf.radius,))
    if t == "ARC":
        return (t, tuple(e.dxf.center)[:2] + (e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
    if t == "SPLINE":
        return (t, tuple(c for p in e.fit_points for c in tuple(p)[:2]))
    if t == "TEXT":
        return (t + ":" + e.dxf.text, tuple(e.dxf.insert)[:2] + (e.dxf.height, e.dxf.rotation))
    return (t, ())


EXPECTED = [
    ("LINE", (0, 0, 100, 0)),
    ("LINE", (100, 0, 100, 50)),
    ("LINE", (100, 50, 0, 0)),
    ("LWPOLYLINE", (0, 100, 0, 100, 100, 1, 100, 150, 0, 0, 150, 1, 1)),
    ("CIRCLE", (200, 0, 25)),
    ("CIRCLE", (300, 0, 40)),
    ("ARC", (250, 100, 50, 0, 180)),
    ("SPLINE", (0, 200, 50, 250, 100, 200, 150, 250)),
    ("TEXT:中文 标注", (0, 300, 5, 30)),
    ("TEXT:Site plan", (0, 320, 5, 0)),
]

doc = ezdxf.readfile(sys.argv[1])
errors = []
if doc.audit().has_errors:
    errors.append("audit reports errors")
got = [describe(e) for e in doc.modelspace()]
if len(got) != len(EXPECTED):
    errors.append(f"{len(got)} entities, expected {len(EXPECTED)}: {got}")
for g, x in zip(got, EXPECTED):
    if g[0] != x[0] or len(g[1]) != len(x[1]) or not close(g[1], x[1]):
        errors.append(f"got {g}, expected {x}")


def placement(text):
    """Where a picture's text begins and its rotation in degrees, as the picture turns them (clockwise), from the
    transform of its element: matrix(a b c d x y), its characters advancing along (a, b)."""
    a, b, _, _, x, y = map(float, text.get("transform").removeprefix("matrix(").removesuffix(")").split())
    return x, y, math.degrees(math.atan2(b, a))


def svg_shapes(path):
    """The picture's strokes as world-coordinate point lists and its texts as
    (text, x, y, rotation): the picture is placed by its two texts, whose
    world insertion points the script gave."""
    root = ET.parse(path).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    texts = {"".join(t.itertext()): t for t in root.iter(ns + "text")}
    if set(texts) != {"中文 标注", "Site plan"}:
        return None, f"picture texts {sorted(texts)}"
    (x1, y1, _), (_, y2, _) = placement(texts["中文 标注"]), placement(texts["Site plan"])
    scale = (y1 - y2) / 20.0  # the texts stand 20 apart in Y
    if scale <= 0:
        return None, f"picture texts placed at {y1} and {y2}"

    def world(x, y):
        return ((x - x1) / scale, 300.0 - (y - y1) / scale)

    strokes = []
    for line in root.iter(ns + "polyline"):
        pairs = [p.split(",") for p in line.get("points").split()]
        strokes.append([world(float(x), float(y)) for x, y in pairs])
    rotations = {name: placement(t)[2] for name, t in texts.items()}
    return (strokes, rotations), None


def on_circle(points, cx, cy, r, tol):
    return len(points) >= 8 and all(abs(math.hypot(x - cx, y - cy) - r) < tol for x, y in points)


def check_picture(path):
    shapes, problem = svg_shapes(path)
    if problem:
        return [problem]
    strokes, rotations = shapes
    tol = 0.5  # half a drawing unit: a pixel or so at this picture's scale
    found = []

    def near(p, q):
        return math.hypot(p[0] - q[0], p[1] - q[1]) < tol

    for a, b in [((0, 0), (100, 0)), ((100, 0), (100, 50)), ((100, 50), (0, 0))]:
        if not any(len(s) == 2 and near(s[0], a) and near(s[1], b) for s in strokes):
            found.append(f"no stroke from {a} to {b}")
    for cx, cy, r in [(200, 0, 25), (300, 0, 40)]:
        if not any(on_circle(s, cx, cy, r, tol) and near(s[0], s[-1]) for s in strokes):
            found.append(f"no circle at ({cx},{cy}) radius {r}")
    if not any(on_circle(s, 250, 100, 50, tol) and {tuple(map(round, s[0])), tuple(map(round, s[-1]))} ==
               {(300, 100), (200, 100)} and all(y > 100 - tol for _, y in s) for s in strokes):
        found.append("no upper half circle at (250,100) radius 50")
    outline = [(0, 100), (100, 100), (100, 150), (0, 150)]
    if not any(all(any(near(p, q) for q in s) for p in outline) and
               any(x > 100 + 25 - tol for x, _ in s) and any(x < -25 + tol for x, _ in s) for s in strokes):
        found.append("no rounded polyline outline through (0,100) (100,100) (100,150) (0,150)")
    if not any(near(s[0], (0, 200)) and near(s[-1], (150, 250)) and len(s) > 4 for s in strokes):
        found.append("no spline stroke from (0,200) to (150,250)")
    # The picture writes a text's transform to six significant digits.
    if abs(rotations["中文 标注"] + 30) > 1e-4 or abs(rotations["Site plan"]) > 1e-4:
        found.append(f"text rotations {rotations}")
    return found


errors += check_picture(sys.argv[2])
for e in errors:
    print(e)
sys.exit(1 if errors else 0)
