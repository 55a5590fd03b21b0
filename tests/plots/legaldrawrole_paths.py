"""LEGALDRAWROLE's save path as a user on Linux types it: its folders named with "/" as with "\\", a name without a
folder in the folder korvelcad runs in, a name ending ".dxf" taken as it is. Each row composes the sheet of the area
(-100, -100) to (1000, 300) of make_land_plots.py and finds it (and its work file, "block" after its name) where the
path names it, read clean by ezdxf, the map in it. A path that names a folder and no file is refused: a line names
the field and why, the dialog stays open, and the script that ends with it open ends with status 1, writing nothing."""
import os
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parent))
from korvel_run import Session, expect  # noqa: E402
from make_land_plots import main as make_land_plots  # noqa: E402

session = Session()
drawing = session.folder / "plots.dxf"
make_land_plots(str(drawing))
(session.folder / "sheets").mkdir()
# The folder korvelcad runs in, where a name without a folder is written.
os.chdir(session.folder)

REFUSED = '[dialog 220] 制作图则对话框: OK refused at 222 保存路径: "sheets/": 保存路径没有文件名'

# name, the path typed, the sheet it names (None: refused)
ROWS = [
    ("folder only", "sheets/", None),
    ("absolute", f"{session.folder}/sheets/区块", session.folder / "sheets" / "区块.dxf"),
    ("bare name", "sheet", session.folder / "sheet.dxf"),
    ("dxf name", "sheet2.dxf", session.folder / "sheet2.dxf"),
]

for name, typed, sheet in ROWS:
    script = ["LEGALDRAWROLE", "-100,-100", "1000,300", "-60,-60", "380,-60", "380,120", "-60,120", "C",
              "@set 223 滨江片区", f"@set 222 {typed}", "@click 1"]
    done = session.launch(name, script, drawing)
    if sheet is None:
        expect(done.returncode == 1, f"{name}: korvelcad ended with {done.returncode}, not 1")
        expect(REFUSED in done.stdout, f"{name}: no line names the refused field:\n{done.stdout[-2000:]}")
        expect("OK refused at 222" in done.stderr, f"{name}: the reason of status 1 is {done.stderr.strip()!r}")
        expect(not any((session.folder / "sheets").iterdir()), f"{name}: wrote into sheets/")
        continue
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr.strip()}")
    expect(sheet.is_file(), f"{name}: no sheet at {sheet}:\n{done.stdout[-2000:]}")
    work = sheet.with_name(sheet.stem + "block.dxf")
    expect(work.is_file(), f"{name}: no work file at {work}")
    doc = ezdxf.readfile(sheet)
    expect(not doc.audit().has_errors, f"{name}: the sheet's audit")
    maps = [i for i in doc.modelspace().query("INSERT") if i.dxf.name == "区块图则"]
    expect(len(maps) == 1, f"{name}: the sheet holds {len(maps)} maps")
print("ok")
