"""The village land table exported to a text file, Excel and Word, by a user whose registry names the install path
setup recorded (C:\\KORVEL\\) while korvelcad runs with --install DIR:
  installed: the three files are saved under DIR/导出文件 and their paths printed, and a view saved with
    SAVEVIEWWINDOW has its slide in DIR/Temp/Drawing1; nothing is made in the current folder (no C:/KORVEL tree).
  read_only: DIR/导出文件 may not be written by the user (a shared install; when the test runs as root, korvelcad
    runs as root without its capabilities, which meets permissions as their owner does, since root writes anywhere
    but can still reach a build folder only root may enter). Each export says that it failed in its message box,
    with the file and the reason, and no file is saved."""
import os
import re
import stat
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import AS_OWNER, Session, expect  # noqa: E402

session = Session()
exports = session.install / "导出文件"
TABLE = "村庄用地计算表"
SCRIPT = ["DRAWVILLAGETABLE",
          "@click 226", "@select 203 notepad(*.txt)", "@click 1",
          "@click 226", "@select 203 Mircrosft Excel(*.xls)", "@click 1",
          "@click 226", "@select 203 Microsoft Word(*.doc)", "@click 1",
          "@click 2"]
CAPTIONS = {".txt": "导出到记事本", ".xlsx": "导出到Excel", ".docx": "导出到Word"}


def installed_registry(path):
    path.write_text('KORVEL-REGISTRY 1\nkey "HKEY_LOCAL_MACHINE" "SOFTWARE" "Brenmoor" "KORVEL" "V6"\n'
                    'value "installPath" sz "C:\\\\KORVEL\\\\"\n', encoding="utf-8")


# installed: run from a folder of its own, which must stay empty but for what the run names.
work = session.folder / "installed"
work.mkdir()
installed_registry(session.registry)
os.chdir(work)
out = session.run("installed", SCRIPT + ["SAVEVIEWWINDOW", ""])
slide = session.install / "Temp" / "Drawing1" / "视窗1.sld"
expect(slide.is_file(), f"installed: the view's slide {slide} not made:\n{out[-2000:]}")
for extension in CAPTIONS:
    file = exports / f"{TABLE}{extension}"
    expect(file.is_file(), f"installed: {file} not saved:\n{out[-2000:]}")
    expect(f"[export] {file}\n" in out, f"installed: {file} not printed:\n{out[-2000:]}")
expect(list(work.iterdir()) == [], f"installed: made in the current folder: {list(work.rglob('*'))}")
expect("导出失败" not in out, f"installed: an export failed:\n{out[-2000:]}")

# read_only: 导出文件 may not be written.
for file in exports.iterdir():
    file.unlink()
exports.chmod(0o555)
try:
    done = session.launch("read_only", SCRIPT, timeout=300, prefix=AS_OWNER)
finally:
    exports.chmod(stat.S_IRWXU | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
out = done.stdout
expect(done.returncode == 0, f"read_only: korvelcad ended with {done.returncode}: {done.stderr}\n{out[-2000:]}")
said = {Path(os.path.normpath(m.group(2))).suffix: (m.group(1), Path(os.path.normpath(m.group(2))), m.group(3))
        for m in re.finditer(r"\[message box\] (\S+?)(?: \(\w+\))?: 导出失败!\n(.+)\n(.+) \[ok\]", out)}
for extension, caption in CAPTIONS.items():
    file = exports / f"{TABLE}{extension}"
    expect(extension in said, f"read_only: the failed {extension} export is not said:\n{out[-2000:]}")
    shown_caption, shown_file, reason = said[extension]
    expect(shown_caption == caption, f"read_only: {extension} said under {shown_caption!r}, not {caption!r}")
    expect(shown_file == file, f"read_only: {extension} names {shown_file}, not {file}")
    expect("Permission denied" in reason, f"read_only: {extension} gives no reason: {reason!r}")
    expect(f"[export] {file}" not in out, f"read_only: {file} is said to be saved")
expect(list(exports.iterdir()) == [], f"read_only: saved into a read-only folder: {list(exports.iterdir())}")
print("ok")
