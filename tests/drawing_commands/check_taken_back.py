"""Checks the drawing korvelcad saved from taken_back.scr: the points typed after U went on from the point the
line or polyline went back to, and the polyline ended by Esc was kept, open."""
import math
import sys

import ezdxf

EXPECTED = [
    ("LINE", [(20, 0, 0), (30, 0, 0)]),
    ("LINE", [(30, 0, 0), (25, 10, 0)]),
    ("LWPOLYLINE", [(100, 0, 0), (110, 0, 0), (105, 10, 0)]),
    ("LWPOLYLINE", [(200, 0, 0), (210, 0, 1), (210, 10, 0)]),
]


def describe(e):
    if e.dxftype() == "LINE":
        return [tuple(e.dxf.start)[:2] + (0,), tuple(e.dxf.end)[:2] + (0,)]
    return [tuple(p) for p in e.get_points("xyb")]


doc = ezdxf.readfile(sys.argv[1])
errors = ["audit reports errors"] if doc.audit().has_errors else []
got = [(e.dxftype(), describe(e)) for e in doc.modelspace()]
if len(got) != len(EXPECTED):
    errors.append(f"{len(got)} entities, expected {len(EXPECTED)}: {got}")
for (kind, points), (want_kind, want) in zip(got, EXPECTED):
    same = kind == want_kind and len(points) == len(want) and all(
        math.isclose(a, b, abs_tol=1e-9) for p, q in zip(points, want) for a, b in zip(p, q))
    if not same:
        errors.append(f"got {kind} {points}, expected {want_kind} {want}")
if any(e.dxftype() == "LWPOLYLINE" and e.closed for e in doc.modelspace()):
    errors.append("a polyline ended by Esc was closed")
for e in errors:
    print(e)
sys.exit(1 if errors else 0)
