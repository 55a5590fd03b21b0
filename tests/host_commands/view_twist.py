"""The view a drawing is saved with, when only its twist changed: a drawing saved looking along a preset direction
with a twist, opened, turned to that same preset with -VIEW (which untwists it) and saved, keeps the untwisted view;
opened and saved once more it still has it.

usage: view_twist.py KORVELCAD RUN_FOLDER
"""
import math
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

korvelcad, run = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(run, ignore_errors=True)
run.mkdir(parents=True)


def fail(what):
    raise SystemExit(f"FAILED: {what}")


def korvel(name, drawing, script):
    (run / f"{name}.scr").write_text(script, encoding="utf-8")
    done = subprocess.run([korvelcad, str(drawing), "--no-modules", "--registry", str(run / "registry"), "--script",
                           str(run / f"{name}.scr"), "--save", str(run / f"{name}.dxf")],
                          capture_output=True, text=True, encoding="utf-8")
    if done.returncode != 0:
        fail(f"{name}: korvelcad ended with {done.returncode}: {done.stderr}\n{done.stdout[-2000:]}")
    return run / f"{name}.dxf"


def saved_view(path):
    active = ezdxf.readfile(path).viewports.get("*Active")[0]
    return tuple(active.dxf.direction), active.dxf.view_twist


# The preset, and its direction from the target towards the viewer.
for preset, direction in [("_top", (0, 0, 1)), ("_seiso", (1, -1, 1))]:
    doc = ezdxf.new("R2013")
    doc.modelspace().add_line((0, 0), (100, 50))
    active = doc.viewports.get("*Active")[0]
    active.dxf.direction = direction
    active.dxf.view_twist = 30
    twisted = run / f"twisted{preset}.dxf"
    doc.saveas(twisted)
    untwisted = korvel(f"untwisted{preset}", twisted, f"-VIEW\n{preset}\n")
    again = korvel(f"again{preset}", untwisted, "")
    for path in (untwisted, again):
        seen, twist = saved_view(path)
        unit = math.sqrt(sum(c * c for c in direction))
        if not all(math.isclose(s / math.sqrt(sum(c * c for c in seen)), d / unit, abs_tol=1e-9)
                   for s, d in zip(seen, direction)):
            fail(f"{path.name}: the view looks along {seen}, not {direction}")
        if not math.isclose(twist, 0, abs_tol=1e-9):
            fail(f"{path.name}: the view after -VIEW {preset} is twisted {twist} degrees")
print("ok")
