"""Checks that the drawing korvelcad saved from draw.scr holds exactly the
entities the script drew, at their coordinates, and passes ezdxf's audit."""
import math
import sys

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
with open(sys.argv[2], encoding="utf-8") as svg:
    if "<svg" not in svg.read():
        errors.append("no SVG picture")
for e in errors:
    print(e)
sys.exit(1 if errors else 0)
