"""korvelcad --help names every option with what it does and where the install folder and the registry are by
default, and ends with status 0; a wrong option prints the usage and ends with status 2. "--" ends the options: a
drawing whose name starts with a dash, named after it, is opened and saved into."""
import subprocess
import sys
import tempfile
from pathlib import Path

import ezdxf

korvelcad, install = sys.argv[1], sys.argv[2]
run = subprocess.run([korvelcad, "--help"], capture_output=True, text=True, timeout=60)
assert run.returncode == 0, run
text = run.stdout
for option in ("DRAWING.dxf", "--script FILE", "--save FILE.dxf", "--svg FILE.svg", "--install DIR",
               "--registry FILE", "--no-modules", "--help"):
    assert f"\n  {option}" in text, f"{option} not explained:\n{text}"
assert f"(default: {install})" in text, text
assert "$KORVEL_REGISTRY, else\n                   ~/.config/korvel/registry" in text, text
assert "导出文件" in text and "korvelcad_history" in text and "COMMANDS" in text, text

wrong = subprocess.run([korvelcad, "--frobnicate"], capture_output=True, text=True, timeout=60)
assert wrong.returncode == 2 and wrong.stderr.startswith("usage: korvelcad"), wrong
assert "korvelcad: unknown option --frobnicate" in wrong.stderr, wrong

with tempfile.TemporaryDirectory() as folder:
    ezdxf.new("R2013").saveas(Path(folder) / "-dash.dxf")
    dash = subprocess.run([korvelcad, "--no-modules", "--registry", "registry", "--script", "-", "--", "-dash.dxf"],
                          cwd=folder, input="CIRCLE\n5,5\n1\nQSAVE\n", capture_output=True, text=True, timeout=60)
    assert dash.returncode == 0, dash
    circles = [e.dxf.center.x for e in ezdxf.readfile(Path(folder) / "-dash.dxf").modelspace().query("CIRCLE")]
    assert circles == [5], (circles, dash)
print("ok")
