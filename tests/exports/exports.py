"""The village land table exported to a text file, Excel and Word, by a user whose registry names the install path
setup recorded (C:\\KORVEL\\) while korvelcad runs with --install DIR:
  installed: the three files are saved under DIR/导出文件 and their paths printed, and a view saved with
    SAVEVIEWWINDOW has its slide in DIR/Temp/Drawing1; nothing is made in the current folder (no C:/KORVEL tree).
  read_only: DIR/导出文件 may not be written by the user (a shared install; when the test runs as root, korvelcad
    runs as root without its capabilities, which meets permissions as their owner does, since root writes anywhere
    but can still reach a build folder only root may enter). Each export says that it failed in its message box,
    with the file and the reason, and no file is saved; the script's run ends there with status 1 and the reason,
    nothing after it running.
  disk_full: DIR/导出文件 has no room left: the Excel export says so with the system's reason beside the export's
    file, on one line of standard error."""
import os
import re
import stat
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import AS_OWNER, Session, expect, own_file_system  # noqa: E402

session = Session()
exports = session.install / "导出文件"
TABLE = "村庄用地计算表"
KINDS = {".txt": "notepad(*.txt)", ".xlsx": "Mircrosft Excel(*.xls)", ".docx": "Microsoft Word(*.doc)"}
SCRIPT = ["DRAWVILLAGETABLE"] + [line for kind in KINDS.values() for line in ("@click 226", f"@select 203 {kind}",
                                                                              "@click 1")] + ["@click 2"]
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

# read_only: 导出文件 may not be written. Each export runs in a script of its own, which it ends.
for file in exports.iterdir():
    file.unlink()
exports.chmod(0o555)
runs = {}
try:
    for extension, kind in KINDS.items():
        script = ["DRAWVILLAGETABLE", "@click 226", f"@select 203 {kind}", "@click 1", "@click 2", "CIRCLE", "0,0", "1"]
        runs[extension] = session.launch(f"read_only{extension}", script, timeout=300, prefix=AS_OWNER)
finally:
    exports.chmod(stat.S_IRWXU | stat.S_IRGRP | stat.S_IXGRP | stat.S_IROTH | stat.S_IXOTH)
for extension, caption in CAPTIONS.items():
    done, name = runs[extension], f"read_only{extension}"
    out = done.stdout
    file = exports / f"{TABLE}{extension}"
    said = re.search(r"\[message box\] (\S+?)(?: \(\w+\))?: 导出失败!\n(.+)\n(.+) \[ok\]", out)
    expect(said, f"{name}: the failed export is not said:\n{out[-2000:]}")
    shown_caption, shown_file, reason = said.group(1), Path(os.path.normpath(said.group(2))), said.group(3)
    expect(shown_caption == caption, f"{name}: said under {shown_caption!r}, not {caption!r}")
    expect(shown_file == file, f"{name}: names {shown_file}, not {file}")
    expect("Permission denied" in reason, f"{name}: gives no reason: {reason!r}")
    expect(f"[export] {file}" not in out, f"{name}: {file} is said to be saved")
    # The run ends with the export, as a failed save of the drawing ends it: nothing after it runs, nothing is saved.
    expect(done.returncode == 1, f"{name}: korvelcad ended with {done.returncode}: {done.stderr}\n{out[-2000:]}")
    expect(f"导出失败! {file}" in done.stderr, f"{name}: the reason is not given: {done.stderr!r}")
    expect("圆心" not in out, f"{name}: the script went on after the failed export:\n{out[-2000:]}")
    expect(not (session.folder / f"{name}.dxf").exists(), f"{name}: the drawing was saved after the failed export")
expect(list(exports.iterdir()) == [], f"read_only: saved into a read-only folder: {list(exports.iterdir())}")

# disk_full: 导出文件 is a file system with no room left (a tmpfs of one page, filled, mounted in a namespace of the
# run's own where the system lets a user make one). The Excel export's reason is the system's, beside the export's
# file, on one line of standard error: not the temporary file it was written to, nor the spreadsheet library's
# own lines.
full = own_file_system(exports, "4k", 'head -c 4096 /dev/zero > "$1/filler"')
if not full:
    print("disk_full: skipped, no file system can be mounted here")
else:
    script = ["DRAWVILLAGETABLE", "@click 226", f"@select 203 {KINDS['.xlsx']}", "@click 1", "@click 2", "CIRCLE",
              "0,0", "1"]
    done = session.launch("disk_full", script, timeout=300, prefix=full)
    file = exports / f"{TABLE}.xlsx"
    expect(done.returncode == 1 and done.stderr == f"korvelcad: 导出失败! {file}: No space left on device\n",
           f"disk_full: ended with {done.returncode}, stderr {done.stderr!r}")
print("ok")
