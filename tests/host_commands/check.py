"""Checks drawings that korvelcad saved from the host-command scripts.

check.py offset OUT.dxf          offsets to both sides, checked against hand-computed geometry
check.py trim OUT.dxf            the trimmed crossing, the half circle, the crossings and the splines at a site's
                                 coordinates, the path edges cut at the trees of block references, lines cut at
                                 references scaled across the circle and the heavy polyline they hold, and lines
                                 cut at a construction line and a ray held in blocks and at a turned block's line
check.py trim_large OUT.dxf      lines cut at references to blocks that show more than a search may take
check.py same BASE.dxf OUT.dxf   both drawings hold the fixtures' entities, handle by handle
check.py fitted OUT.dxf          a fit-curve polyline, the UCS "PLOMUCS" at (10,10) and the slide beside it
check.py options OUT.dxf         a closed spline, a spline with tangents and tolerance, two scaled references
check.py only_spline OUT.dxf     a spline and nothing else
"""
import os
import math
import sys

import ezdxf


def close(a, b):
    return len(a) == len(b) and all(math.isclose(x, y, abs_tol=1e-9) for x, y in zip(a, b))


def describe(e):
    t = e.dxftype()
    if t == "LINE":
        return (t, tuple(e.dxf.start)[:2] + tuple(e.dxf.end)[:2])
    if t == "LWPOLYLINE":
        return (t, tuple(c for p in e.get_points("xyb") for c in p) + (float(e.closed),))
    if t == "POLYLINE":
        return (t, tuple(c for v in e.vertices for c in tuple(v.dxf.location)[:2] + (v.dxf.bulge,)) + (float(e.dxf.flags),))
    if t == "CIRCLE":
        return (t, tuple(e.dxf.center)[:2] + (e.dxf.radius,))
    if t == "ARC":
        return (t, tuple(e.dxf.center)[:2] + (e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
    if t == "SPLINE":
        # Its ends, to the micrometre: far from the origin a point worked out on it rounds in its last bits.
        points = e.control_points or e.fit_points
        return (t, tuple(round(c, 6) for c in tuple(points[0])[:2] + tuple(points[-1])[:2]))
    return (t, ())


def entities(path):
    doc = ezdxf.readfile(path)
    errors = ["audit reports errors"] if doc.audit().has_errors else []
    return [(e.dxf.handle,) + describe(e) for e in doc.modelspace()], errors


def compare(got, expected, errors):
    if len(got) != len(expected):
        errors.append(f"{len(got)} entities, expected {len(expected)}: {got}")
    for g, x in zip(got, expected):
        if g[0] != x[0] or not close(g[1], x[1]):
            errors.append(f"got {g}, expected {x}")


SQUARE = (0, 0, 0, 100, 0, 1, 100, 100, 0, 0, 100, 0, 1)
OFFSET = [
    ("LWPOLYLINE", SQUARE),
    # Inwards by 10: the sides move in, the half circle keeps its centre (100,50) with radius 40.
    ("LWPOLYLINE", (10, 10, 0, 100, 10, 1, 100, 90, 0, 10, 90, 0, 1)),
    # Outwards by 10: radius 60.
    ("LWPOLYLINE", (-10, -10, 0, 100, -10, 1, 100, 110, 0, -10, 110, 0, 1)),
    # An open polyline: a line, then a half circle to the left (centre (400,50), radius 50).
    ("LWPOLYLINE", (300, 0, 0, 400, 0, 1, 400, 100, 0, 0)),
    # Offset 5 to its left, inside the arc: radius 45.
    ("LWPOLYLINE", (300, 5, 0, 400, 5, 1, 400, 95, 0, 0)),
    ("CIRCLE", (600, 0, 5)),
]

# What fixtures.scr draws: the square with its half circle, the crossing lines and the circle.
FIXTURES = [
    ("LWPOLYLINE", SQUARE),
    ("LINE", (-50, 200, 50, 200)),
    ("LINE", (0, 150, 0, 250)),
    ("CIRCLE", (200, 200, 20)),
]

TRIM = [
    ("LINE", (-50, 0, 0, 0)),
    ("LINE", (-50, 10, 0, 10)),
    ("LINE", (0, -50, 0, 0)),
    ("LINE", (10, -50, 10, 0)),
    ("ARC", (100, 0, 20, 180, 0)),
    ("LINE", (70, 0, 130, 0)),
    # At a site's coordinates, in millimetres: each line cut where it crosses the other.
    ("LINE", (-1000000, 500000, 250000, 500000)),
    ("LINE", (250000, -1000000, 250000, 500000)),
    ("LINE", (3511345678, 512345678, 144001172798 / 41, 21015172798 / 41)),
    ("LINE", (3512345678, 511345678, 144001172798 / 41, 21015172798 / 41)),
    # A site six kilometres across: the edge picked is cut where the other crosses it.
    ("LINE", (2752118.0201448132, -1250534.9951172238, -3353421.7199750026, -1220281.1589608658)),
    ("LINE", (-2105917.834711192, -1226462.7218948007, -769207.79259175109, -1074391.577565962)),
    # Path edges cut where they leave the trees' circles, 500 * sqrt(3) above the centres.
    ("INSERT", ()),
    ("INSERT", ()),
    ("LINE", (1500, 20500, 1500, 20000 + 500 * math.sqrt(3))),
    ("LINE", (11366.025403784438, 21000, 11366.025403784438, 20500 + 500 * math.sqrt(3))),
    # Splines at survey places cut at the fit point the cutting line passes through.
    ("SPLINE", (10020000, 9995000, 10030000, 10000000)),
    ("LINE", (10020000, 9975000, 10020000, 10015000)),
    ("SPLINE", (100020000, 99995000, 100030000, 100000000)),
    ("LINE", (100020000, 99975000, 100020000, 100015000)),
    ("LINE", (10, 0, 50, 0)),
    ("LINE", (10, 10, 50, 10)),
    ("LINE", (0, 10, 0, 50)),
    ("LINE", (10, 10, 10, 50)),
    # The diagonal cut where it meets the ring of radius 1 scaled 2 about (10, 10).
    ("INSERT", ()),
    ("LINE", (0, 0, 10 - math.sqrt(2), 10 - math.sqrt(2))),
    # The upright lines cut on the heavy polyline's half circle scaled 3 down: y = -300 - 3 * sqrt(1 - x * x).
    ("INSERT", ()),
    ("LINE", (0, -299, 0, -303)),
    ("LINE", (0.6, -299, 0.6, -302.4)),
    # Lines cut at a block's construction line, at a block's ray, and at the line of a block turned 90 degrees.
    ("INSERT", ()),
    ("LINE", (5010, -5100, 5010, -4990)),
    ("INSERT", ()),
    ("LINE", (7000, -4000, 7100, -4000)),
    ("INSERT", ()),
    ("LINE", (8950, -4985, 9000, -4985)),
]

# Lines cut at a base map of 150,000 lines where they first meet its last row, at doubling blocks where they
# first meet the copy of their line walked first, though the search through them stopped, and across 150,000
# upright lines 0.01 apart between the two about the pick, the second part added last; the line across the
# doubling blocks picked where even the nearest crossings lie past the search's bound left whole.
TRIM_LARGE = [
    ("INSERT", ()),
    ("INSERT", ()),
    ("INSERT", ()),
    ("LINE", (0.5, 598.5, 1010, 598.5)),
    ("LINE", (0.5, 1000.5, 30, 1000.5)),
    ("LINE", (-10, 2000.5, 0.01 * 120500, 2000.5)),
    ("LINE", (-30, 1000.25, 30, 1000.25)),
    ("LINE", (0.01 * 120501, 2000.5, 1510, 2000.5)),
]


def unit(v):
    n = math.hypot(*v)
    return tuple(c / n for c in v)


def check_options(path):
    doc = ezdxf.readfile(path)
    problems = ["audit reports errors"] if doc.audit().has_errors else []
    splines = [e for e in doc.modelspace() if e.dxftype() == "SPLINE"]
    inserts = [e for e in doc.modelspace() if e.dxftype() == "INSERT"]
    if len(splines) != 2 or len(inserts) != 2:
        return problems + [f"{len(splines)} splines and {len(inserts)} references"]
    closed, open_ = splines
    fit = [tuple(p)[:2] for p in closed.fit_points]
    if not closed.closed or len(fit) != 5 or fit[0] != fit[-1]:
        problems.append(f"closed spline: flags {closed.dxf.flags}, fit points {fit}")
    if not math.isclose(open_.dxf.fit_tolerance, 0.5):
        problems.append(f"fit tolerance {open_.dxf.fit_tolerance}")
    tangents = [unit(tuple(open_.dxf.get(k))[:2]) if open_.dxf.hasattr(k) else None
                for k in ("start_tangent", "end_tangent")]
    if tangents[0] is None or tangents[1] is None or not close(tangents[0], (0, 1)) or not close(tangents[1], (0, -1)):
        problems.append(f"tangents {tangents}")
    corner, xyz = inserts
    scales = [(e.dxf.xscale, e.dxf.yscale, e.dxf.zscale) for e in inserts]
    if not close(scales[0], (4, 6, 4)) or not close(tuple(corner.dxf.insert)[:2], (200, 0)):
        problems.append(f"corner reference {scales[0]} at {tuple(corner.dxf.insert)}")
    if not close(scales[1], (2, 3, 4)) or not math.isclose(xyz.dxf.rotation, 45):
        problems.append(f"XYZ reference {scales[1]} rotated {xyz.dxf.rotation}")
    return problems


def main():
    mode = sys.argv[1]
    if mode == "options":
        problems = check_options(sys.argv[2])
        print("\n".join(problems) or "ok")
        sys.exit(1 if problems else 0)
    got, errors = entities(sys.argv[-1])
    if mode == "same":
        base, base_errors = entities(sys.argv[2])
        errors += base_errors
        compare([(b[1], b[2]) for b in base], FIXTURES, errors)
        compare([(g[:2], g[2]) for g in got], [(b[:2], b[2]) for b in base], errors)
    elif mode == "only_spline":
        kinds = [e.dxftype() for e in ezdxf.readfile(sys.argv[2]).modelspace()]
        if kinds != ["SPLINE"]:
            errors.append(f"expected the spline alone, got {kinds}")
    elif mode == "fitted":
        doc = ezdxf.readfile(sys.argv[2])
        plines = [e for e in doc.modelspace() if e.dxftype() == "POLYLINE"]
        if len(plines) != 1 or not plines[0].dxf.flags & 2:
            errors.append(f"expected one fit-curve polyline, got {got}")
        if "PLOMUCS" not in doc.ucs or not close(tuple(doc.ucs.get("PLOMUCS").dxf.origin), (10, 10, 0)):
            errors.append("UCS PLOMUCS missing or misplaced")
        if not os.path.exists(os.path.join(os.path.dirname(sys.argv[2]), "view_and_edit.sld")):
            errors.append("no slide written")
    else:
        expected = {"offset": OFFSET, "trim": TRIM, "trim_large": TRIM_LARGE}[mode]
        compare([(g[1], g[2]) for g in got], expected, errors)
    if errors:
        print("\n".join(errors))
        sys.exit(1)
    print("ok")


main()
