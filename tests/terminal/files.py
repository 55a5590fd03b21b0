"""Runs files.scr in a fresh folder and checks the drawings the file commands wrote, and what they printed."""
import shutil
import subprocess
import sys
from pathlib import Path

import ezdxf

korvelcad, work = sys.argv[1], Path(sys.argv[2])
script = Path(__file__).with_name("files.scr")
shutil.rmtree(work, ignore_errors=True)
work.mkdir(parents=True)
run = subprocess.run([korvelcad, "--no-modules", "--registry", str(work / "registry"), "--install", str(work / "install"),
                      "--script", str(script), "--save", str(work / "final.dxf")],
                     cwd=work, capture_output=True, text=True, timeout=120)
out = run.stdout
assert run.returncode == 0, (run.returncode, run.stderr, out)


def entities(name):
    doc = ezdxf.readfile(work / name)
    assert not doc.audit().has_errors, f"{name}: audit errors"
    return sorted((e.dxftype(), tuple(round(v, 6) for v in (e.dxf.center if e.dxftype() == "CIRCLE" else e.dxf.start)))
                  for e in doc.modelspace())


assert entities("first.dxf") == [("CIRCLE", (0, 0, 0))], entities("first.dxf")
assert entities("second.dxf") == [("CIRCLE", (0, 0, 0)), ("LINE", (0, 0, 0))], entities("second.dxf")
# --save writes the drawing the session ended in: the new one, with its circle.
assert entities("final.dxf") == [("CIRCLE", (50, 50, 0))], entities("final.dxf")
for line in (f"已保存 {work / 'first.dxf'}", f"已保存 {work / 'second.dxf'}", "[open] first.dxf",
             "另存为文件名 <Drawing1.dxf>: first", "另存为文件名 <first.dxf>: second.dxf",
             "[message box] KORVEL (question): 是否将改动保存到 second.dxf? [yes/no/cancel] -> no",
             "新图形 Drawing1.dwg",
             "[message box] KORVEL (question): 是否将改动保存到 Drawing1.dwg? [yes/no/cancel] -> no"):
    assert line in out, f"{line!r} not printed:\n{out}"
assert out.count("已保存") == 3, out
assert "99,99" not in out, out
print("ok")
