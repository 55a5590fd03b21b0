"""Damaged drawings that open and save at once, and whose pictures once never finished or turned a NaN into an
integer. Each opens with korvelcad, is drawn as a slide (MSLIDE) and, at the end of the run, saved and drawn as SVG,
within a timeout that only an endless drawing reaches (the whole run takes seconds):
- curves whose length never meets its tolerance (an ellipse whose ratio is 4E+307; a spline with a control point
  at 1E+15, knots 1E-308 apart, or weights of 1E+308) are drawn, each as one run of points; an ellipse whose axis
  is 1E+308 long and a spline whose knots are 5E-324 apart, whose points overflow, are left out;
- a pattern hatch about 1E+17 from the origin, and one whose pattern is laid from 1E+308, draw no pattern lines
  (counted from their origin, the lines' steps no longer move on), and each picture says in one line that it left
  the hatch out;
- a solid hatch whose loop has a bulge of 1E+308 (an arc whose radius overflows) is left out, without turning a
  NaN into an integer;
- no picture holds a number that is not finite;
- blocks each inserting the one below twice, 40 deep, and ten times, 30 deep, are drawn up to the picture's budget
  of 1,000,000 entries, and each picture says in one line that it left out the rest of what the top block shows.
The first four drawings are the DXF reader's regression inputs (host/dxf/tests/fuzz_crashes); the others are
written here.

Run as `python3 damaged_pictures.py KORVELCAD RUN_FOLDER`."""
import re
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect  # noqa: E402

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
KEPT = Path(__file__).resolve().parents[2] / "host" / "dxf" / "tests" / "fuzz_crashes"
# Seconds a run may take: the sanitized build draws the largest of these in under a minute.
TIMEOUT = 600
BUDGET = 1000000


def pairs(*groups):
    return "".join(f"{code}\n{value}\n" for code, value in zip(groups[::2], groups[1::2]))


def drawing(entities, blocks=""):
    text = pairs(0, "SECTION", 2, "BLOCKS") + blocks + pairs(0, "ENDSEC") if blocks else ""
    return text + pairs(0, "SECTION", 2, "ENTITIES") + entities + pairs(0, "ENDSEC", 0, "EOF")


def ellipse(major, ratio):
    return pairs(0, "ELLIPSE", 100, "AcDbEllipse", 10, 0, 20, 0, 30, 0, 11, major, 21, 0, 31, 0, 40, ratio,
                 41, 0, 42, 6.283185307179586)


def spline(points, end=1, weights=()):
    """A cubic spline of one span from 0 to `end`."""
    groups = [0, "SPLINE", 100, "AcDbSpline", 70, 8 + (4 if weights else 0), 71, 3, 72, 8, 73, len(points), 74, 0]
    for knot in [0, 0, 0, 0, end, end, end, end]:
        groups += [40, knot]
    for weight in weights:
        groups += [41, weight]
    for x, y in points:
        groups += [10, x, 20, y, 30, 0]
    return pairs(*groups)


def ansi31_laid_from(base):
    """An ANSI31 hatch over a 64-unit square at the origin, its pattern's line laid through (base, base)."""
    return pairs(0, "HATCH", 100, "AcDbHatch", 2, "ANSI31", 70, 0, 91, 1, 92, 2, 93, 4, 10, 0, 20, 0, 10, 64, 20, 0,
                 10, 64, 20, 64, 10, 0, 20, 64, 75, 0, 76, 1, 52, 0, 41, 1, 77, 0, 78, 1, 53, 45, 43, base, 44, base,
                 45, -2.245064030267288, 46, 2.245064030267288, 79, 0, 98, 0)


def nested(levels, copies):
    """Blocks B1..B<levels>, each inserting the one below `copies` times; B0 holds a line."""
    blocks = pairs(0, "BLOCK", 2, "B0", 70, 0, 10, 0, 20, 0) + pairs(0, "LINE", 8, "0", 10, 0, 20, 0, 11, 1, 21, 1)
    blocks += pairs(0, "ENDBLK")
    for level in range(1, levels + 1):
        blocks += pairs(0, "BLOCK", 2, f"B{level}", 70, 0, 10, 0, 20, 0)
        blocks += "".join(pairs(0, "INSERT", 8, "0", 2, f"B{level - 1}", 10, copy, 20, 0) for copy in range(copies))
        blocks += pairs(0, "ENDBLK")
    return drawing(pairs(0, "INSERT", 8, "0", 2, f"B{levels}", 10, 0, 20, 0), blocks)


WAVE = [(0, 0), (1, 1), (2, 0), (3, 1)]
CURVE, NOTHING, TOO_FINE = "curve", "nothing", "a hatch too fine"
# name, the drawing (a file kept beside this script, or its text), what its picture shows (a kind above, or the
# top block whose copies the picture leaves out)
CASES = [
    ("ellipse_axis_huge", "ellipse-axis-huge.dxf", NOTHING),
    ("ellipse_ratio_huge", drawing(ellipse(1, 4e307)), CURVE),
    ("spline_point_far", drawing(spline([(0, 0), (1e15, 1), (0, 2), (1, 3)])), CURVE),
    ("spline_knots_1e-308", drawing(spline(WAVE, 1e-308)), CURVE),
    ("spline_knots_5e-324", drawing(spline(WAVE, 5e-324)), NOTHING),
    ("spline_weights_huge", drawing(spline(WAVE, weights=(1, 1e308, 1e308, 1))), CURVE),
    ("hatch_far_from_origin", "hatch-far-from-origin.dxf", TOO_FINE),
    ("hatch_pattern_base_huge", drawing(ansi31_laid_from(1e308)), TOO_FINE),
    ("hatch_loop_bulge_huge", "hatch-loop-bulge-huge.dxf", NOTHING),
    ("blocks_doubling_40_deep", "blocks-doubling-40-deep.dxf", "B40"),
    ("blocks_ten_copies_30_deep", nested(30, 10), "B30"),
]

for name, source, shows in CASES:
    folder = work / name
    folder.mkdir()
    opened = KEPT / source if source.endswith(".dxf") else folder / "in.dxf"
    if not source.endswith(".dxf"):
        opened.write_text(source, encoding="ascii")
    (folder / "run.scr").write_text(f"MSLIDE\n{folder / 'out.sld'}\n", encoding="utf-8")
    try:
        done = subprocess.run([korvelcad, str(opened), "--no-modules", "--registry", str(folder / "registry"),
                               "--script", str(folder / "run.scr"), "--save", str(folder / "out.dxf"),
                               "--svg", str(folder / "out.svg")],
                              capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        expect(False, f"{name}: still drawing after {TIMEOUT} s")
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr.strip()[-2000:]}")
    for made in ("out.dxf", "out.svg", "out.sld"):
        expect((folder / made).is_file(), f"{name}: no {made}")
    svg = (folder / "out.svg").read_text(encoding="utf-8")
    expect(not re.search(r"\b(nan|inf)\b", svg), f"{name}: the picture holds a number that is not finite")
    strokes = len(re.findall(r"<polyline ", svg))
    fills = len(re.findall(r"<polygon |<path ", svg))
    told = [line for line in done.stdout.splitlines() if line.startswith("[picture]")]
    if shows == CURVE:
        expect((strokes, fills) == (1, 0), f"{name}: the picture holds {strokes} runs and {fills} fills")
    elif shows in (NOTHING, TOO_FINE):
        expect((strokes, fills) == (0, 0), f"{name}: the picture holds {strokes} runs and {fills} fills")
        if shows == TOO_FINE:
            hatch = ezdxf.readfile(folder / "out.dxf").modelspace().query("HATCH")[0]
            said = (f"[picture] pattern lines too fine for where they stand; the picture leaves out hatch "
                    f"{hatch.dxf.handle} of pattern {hatch.dxf.pattern_name}")
            expect(told == [said, said], f"{name}: the slide and the picture said {told}")
            continue
    else:
        expect(0 < strokes <= BUDGET, f"{name}: the picture holds {strokes} lines")
        said = (f"[picture] more than {BUDGET} entries of blocks to draw; the picture leaves out the rest of what "
                f"these show: {shows}")
        expect(told == [said, said], f"{name}: the slide and the picture said {told}")
        continue
    expect(told == [], f"{name}: the pictures said {told}")
