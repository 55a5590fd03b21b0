"""Runs the commands of the README's "Use" section as a reader would type them, at the top of a checkout whose
build is BUILD_DIR, in a folder of the test's own (RUN_DIR, with "build" standing for the build, and HOME there so
that nothing reaches ~/.config), and checks what they made from outside: each block ends with status 0, --help
answers, and every drawing and picture the blocks name was written, the drawings audit clean with ezdxf and hold
what the README says they draw.

    use.py README.md BUILD_DIR RUN_DIR"""
import os
import re
import shutil
import subprocess
import sys

import ezdxf

readme, build, run_dir = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]


def use_blocks(text):
    """The ```sh blocks of the "## Use" section, in order."""
    section = text.split("\n## Use\n", 1)[1].split("\n## ", 1)[0]
    return re.findall(r"```sh\n(.*?)```", section, re.S)


with open(readme, encoding="utf-8") as f:
    blocks = use_blocks(f.read())
assert len(blocks) >= 2, f"the Use section has {len(blocks)} command blocks"

shutil.rmtree(run_dir, ignore_errors=True)
os.makedirs(run_dir)
os.symlink(build, os.path.join(run_dir, "build"))
env = dict(os.environ, HOME=run_dir, KORVEL_REGISTRY=os.path.join(run_dir, "default.registry"))
outputs = []
for block in blocks:
    done = subprocess.run(["bash", "-euo", "pipefail", "-c", block], cwd=run_dir, env=env, capture_output=True,
                          text=True, timeout=600)
    assert done.returncode == 0, f"block\n{block}\nended with {done.returncode}:\n{done.stdout}\n{done.stderr}"
    outputs.append(done.stdout)

assert outputs[0].startswith("usage: korvelcad"), outputs[0]

made = set(re.findall(r"--(?:save|svg) (\S+)", "".join(blocks))) | set(re.findall(r" -o (\S+\.png)", "".join(blocks)))
assert made, "the blocks save nothing"
for name in made:
    path = os.path.join(run_dir, name)
    assert os.path.getsize(path) > 0, f"{name} was not written"
    if name.endswith(".dxf"):
        doc = ezdxf.readfile(path)
        auditor = doc.audit()
        assert not auditor.has_errors and not auditor.fixes, (name, [e.message for e in auditor.errors + auditor.fixes])

# The garden of the example: the bed, the tree of crown radius 3 and, after the second run, the path beside them.
garden = ezdxf.readfile(os.path.join(run_dir, "garden.dxf")).modelspace()
bed = [p for p in garden.query("LWPOLYLINE") if p.closed and len(p) == 4]
assert any(sorted((round(x, 6), round(y, 6)) for x, y in p.get_points("xy")) ==
           [(0, 0), (0, 10), (20, 0), (20, 10)] for p in bed), "no bed 20 x 10"
assert any(abs(c.dxf.radius - 3) < 1e-9 and c.dxf.center.isclose((10, 5, 0)) for c in garden.query("CIRCLE"))
# The path 1.5 wide along y = -2: its edges at y = -1.25 and y = -2.75.
edges = set()
for e in garden:
    if e.dxftype() == "LINE":
        ys = {round(e.dxf.start.y, 6), round(e.dxf.end.y, 6)}
    elif e.dxftype() == "LWPOLYLINE":
        ys = {round(y, 6) for _, y in e.get_points("xy")}
    else:
        continue
    if len(ys) == 1:
        edges |= ys
assert {-1.25, -2.75} <= edges, f"no path edges 1.5 apart about y = -2: {sorted(edges)}"
assert not os.path.exists(os.path.join(run_dir, ".config")), "a run reached ~/.config"
print("ok")
