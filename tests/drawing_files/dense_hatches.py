"""A paved square's picture: 50 hatches of AR-CONC at scale 0.05 over squares 15 units wide, each about half a
million strokes, once drew every stroke of every hatch as an element of its own, and ran out of memory. korvelcad
draws the drawing as a slide (MSLIDE) and, at the end of the run, as SVG, and ends with status 0; the pictures hold
what the bound of a whole picture allows, the hatches in their drawing's order up to it, and leave out each hatch
past it, each named in its own line of each picture; the run's peak memory stays under 1 GB (not measured under the
sanitizers, whose own memory it would be) and the SVG under 200 MB, its strokes in few path elements.

Run as `python3 dense_hatches.py KORVELCAD RUN_FOLDER [sanitized]`."""
import math
import re
import resource
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import expect  # noqa: E402

korvelcad, work = sys.argv[1], Path(sys.argv[2])
sanitized = sys.argv[3:] == ["sanitized"]
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
HATCHES = 50
GB = 1 << 30

# AR-CONC as the install's pattern file defines it (angle, base x and y, offset along and across, dashes), which a
# hatch holds laid at its scale: turned by its angle, the offset turned with it, all scaled.
AR_CONC = [(20, .0, .0, .71, .53, [.06, -1.14]), (75, .31, .17, .59, .67, [.05, -1.31]),
           (130, .52, .42, .83, .47, [.04, -.96]), (165, .18, .61, .44, .79, [.07, -1.22]),
           (40, .07, .29, .37, .41, [0, -.74]), (110, .44, .06, .53, .29, [0, -.88])]
SCALE = 0.05


def laid(angle, x, y, along, across, dashes):
    turn = math.radians(angle)
    offset = (along * math.cos(turn) - across * math.sin(turn), along * math.sin(turn) + across * math.cos(turn))
    return (angle, (x * SCALE, y * SCALE), (offset[0] * SCALE, offset[1] * SCALE), [d * SCALE for d in dashes])


doc = ezdxf.new("R2010")
for k in range(HATCHES):
    x, y = (k % 10) * 20.0, (k // 10) * 20.0
    hatch = doc.modelspace().add_hatch()
    hatch.set_pattern_fill("AR-CONC", scale=SCALE)
    hatch.set_pattern_definition([laid(*line) for line in AR_CONC])
    hatch.paths.add_polyline_path([(x, y), (x + 15, y), (x + 15, y + 15), (x, y + 15)], is_closed=True)
doc.saveas(work / "in.dxf")
handles = [hatch.dxf.handle for hatch in doc.modelspace().query("HATCH")]

(work / "run.scr").write_text(f"MSLIDE\n{work / 'out.sld'}\n", encoding="utf-8")


def limit_memory():
    """A run that drew past the bound would take the machine's memory: it is refused past 4 GB instead."""
    resource.setrlimit(resource.RLIMIT_AS, (4 * GB, 4 * GB))


done = subprocess.run([korvelcad, str(work / "in.dxf"), "--no-modules", "--registry", str(work / "registry"),
                       "--script", str(work / "run.scr"), "--svg", str(work / "out.svg")],
                      capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=600,
                      preexec_fn=None if sanitized else limit_memory)
expect(done.returncode == 0, f"korvelcad ended with {done.returncode}: {done.stderr.strip()[-2000:]}")
if not sanitized:
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
    expect(peak < GB, f"the run took {peak / GB:.2f} GB at its peak")
svg = work / "out.svg"
expect(svg.stat().st_size < 200 << 20, f"the picture is {svg.stat().st_size >> 20} MB")
picture = svg.read_text(encoding="utf-8")
paths, strokes = picture.count('<path fill="none"'), picture.count(" L")

told = [line for line in done.stdout.splitlines() if line.startswith("[picture]")]
said = re.compile(r"\[picture\] the picture's hatch patterns reached its bound of \d+ strokes and \d+ pieces of "
                  r"lines swept; the picture leaves out hatch (\w+) of pattern AR-CONC")
named = [said.fullmatch(line).group(1) if said.fullmatch(line) else line for line in told]
left_out = len(named) // 2
expect(0 < left_out < HATCHES, f"the pictures left out {named}")
# The slide's lines, then the SVG's: each the hatches after those drawn, in order.
expect(named == handles[-left_out:] * 2, f"the pictures said {told}")
expect(0 < paths and strokes >= 500 * paths, f"the picture draws {strokes} strokes in {paths} path elements")
