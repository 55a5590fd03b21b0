"""Checks what pattern_fill.scr left: one hatch per fill (the one of the first scale replaced), pattern 石料1 in red,
scale 50 × the answer, the first at 30 degrees; the moved hatch rebuilt with its origin record (0 − (20 − 23),
0 − (0 − 4)) = (3, 4), its pattern lines laid from there, and the UCS PLOMUCS back at the world origin; the ray outline and the -boundary outline
erased, the drawn outline kept, as is the user's open polyline drawn last before a pick that finds no outline;
nothing filled for the selected line; the lawn strip at survey coordinates filled as near the origin."""
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


doc = ezdxf.readfile(Path(sys.argv[1]) / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
msp = doc.modelspace()


def corners(hatch):
    return [(round(v[0], 4) + 0, round(v[1], 4) + 0) for v in list(hatch.paths)[0].vertices]


hatches = list(msp.query("HATCH"))
expect(len(hatches) == 6, f"{len(hatches)} hatches")
expected = [
    ([(0, 0), (10, 0), (10, 10), (0, 10)], 100, 30),
    ([(20, 0), (30, 0), (30, 10), (20, 10)], 50, 0),
    ([(40, 0), (48, 0), (48, 8), (40, 8)], 50, 0),
    ([(60, 0), (70, 0), (70, 5)], 50, 0),
]
for hatch, (outline, scale, angle) in zip(hatches, expected):
    expect(corners(hatch) == outline, f"outline {corners(hatch)}")
    expect(hatch.dxf.pattern_name == "石料1" and hatch.dxf.solid_fill == 0 and hatch.dxf.color == 1,
           f"pattern and colour of {outline}")
    expect(abs(hatch.dxf.pattern_scale - scale) < 1e-9 and abs(hatch.dxf.pattern_angle - angle) < 1e-9,
           f"scale {hatch.dxf.pattern_scale} and angle {hatch.dxf.pattern_angle} of {outline}")
# The lawn strip at survey coordinates is filled as near the origin: the same outline, its spline edge in as many
# chords, moved by the distance between the two.
near, far = ([tuple(v)[:2] for v in list(hatch.paths)[0].vertices] for hatch in hatches[4:])
shift = (3.5e9 - 20000, 5e8 - 20000)
expect(len(near) == len(far) and all(abs(f[0] - n[0] - shift[0]) < 1e-3 and abs(f[1] - n[1] - shift[1]) < 1e-3
                                     for n, f in zip(near, far)), f"the strip at survey coordinates {far}")
expect(all(abs(hatch.dxf.pattern_scale - 1000) < 1e-9 for hatch in hatches[4:]), "the strips' scale")
moved = hatches[1]
expect(moved.has_xdata("填充图案坐标") and [t.value for t in moved.get_xdata("填充图案坐标")] ==
       ["{", "UCSX", "3", "}", "{", "UCSY", "4", "}"], "the moved pattern's origin record")
expect(not any(h.has_xdata("填充图案坐标") for h in hatches if h is not moved), "records of unmoved hatches")


def pattern_lines(hatch):
    return [(round(l.angle, 6) + 0, (round(l.base_point[0], 6) + 0, round(l.base_point[1], 6) + 0),
             (round(l.offset[0], 6) + 0, round(l.offset[1], 6) + 0)) for l in hatch.pattern.lines]


# 石料1: a family at 0 degrees stepping (0, .006) and one at 90 stepping (.006, .006) in its own axes, both from
# (0, 0); at scale 50 the steps are (0, 0.3) and 0.3 × (0, 1) + 0.3 × (−1, 0) = (−0.3, 0.3). The moved pattern is
# laid from the picked origin (3, 4), an unmoved one from the world origin.
expect(pattern_lines(moved) == [(0, (3, 4), (0, 0.3)), (90, (3, 4), (-0.3, 0.3))],
       f"the moved pattern's lines {pattern_lines(moved)}")
expect(pattern_lines(hatches[2]) == [(0, (0, 0), (0, 0.3)), (90, (0, 0), (-0.3, 0.3))],
       f"an unmoved pattern's lines {pattern_lines(hatches[2])}")
ucs = [(u.dxf.name, tuple(u.dxf.origin)) for u in doc.ucs]
expect(ucs == [("PLOMUCS", (0, 0, 0))], f"UCS records {ucs}")
# The drawn outline stays, and the open polyline drawn round the point that nothing encloses, just before the
# -boundary pick there that found no outline; nothing else on layer 0.
outlines = sorted(([tuple(p[:2]) for p in e.get_points()], e.closed) for e in msp.query("LWPOLYLINE")
                  if e.dxf.layer == "0")
expect(len(outlines) == 2 and outlines[0][0][:3] == [(60, 0), (70, 0), (70, 5)] and outlines[0][1] and
       outlines[1] == ([(190, 190), (210, 190), (210, 210), (190, 210)], False),
       f"only the drawn outline and the open polyline stay: {outlines}")
print("ok")
