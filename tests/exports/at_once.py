"""Two sessions export the same table to Excel at the same moment, in one install: each export gets a file of its
own, whole, and each session prints its own file; neither takes the other's name.

The moment is made certain rather than hoped for: the test holds the export folder's lock, the one each save in a
folder takes before it makes its file (as a save that clears what killed saves left holds it), until both sessions
wait for it, each having come to save its workbook; then it lets go and both save."""
import fcntl
import os
import re
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402
from xlsx_cells import sheet_rows  # noqa: E402

session = Session()
exports = session.install / "导出文件"
exports.mkdir()
SCRIPT = ["DRAWVILLAGETABLE", "@click 226", "@select 203 Mircrosft Excel(*.xls)", "@click 1", "@click 2"]
# Both sessions wait for the lock; one that never reaches it fails the test here, not by hanging.
WAIT_SECONDS = 300


def waiting_for(folder):
    """How many processes wait for a lock on the folder (lines "N: -> FLOCK ..." of /proc/locks naming its inode)."""
    inode = f":{folder.stat().st_ino} "
    return sum(1 for line in Path("/proc/locks").read_text().splitlines() if " -> " in line and inode in line)


runs = {}
folder = os.open(exports, os.O_RDONLY | os.O_DIRECTORY)
fcntl.flock(folder, fcntl.LOCK_EX)
sessions = [threading.Thread(target=lambda name=name: runs.__setitem__(name, session.launch(name, SCRIPT,
                                                                                           timeout=WAIT_SECONDS)))
            for name in ("first", "second")]
for thread in sessions:
    thread.start()
deadline = time.monotonic() + WAIT_SECONDS
while waiting_for(exports) < 2 and time.monotonic() < deadline and all(t.is_alive() for t in sessions):
    time.sleep(0.1)
both_waited = waiting_for(exports) >= 2
os.close(folder)
for thread in sessions:
    thread.join()
expect(both_waited, f"the sessions did not both come to save: {[runs.get(n) for n in ('first', 'second')]}")

saved = {}
for name, done in runs.items():
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr}\n{done.stdout[-2000:]}")
    expect("导出失败" not in done.stdout, f"{name}: the export failed:\n{done.stdout[-2000:]}")
    printed = re.findall(r"^\[export\] (.+)$", done.stdout, re.M)
    expect(len(printed) == 1, f"{name}: printed {printed} for one export")
    saved[name] = Path(printed[0])
expect(saved["first"] != saved["second"], f"both sessions saved {saved['first']}")
expect({p.name for p in saved.values()} == {"村庄用地计算表.xlsx", "村庄用地计算表(2).xlsx"},
       f"the exports are named {sorted(p.name for p in saved.values())}")
expect(sorted(exports.iterdir()) == sorted(saved.values()), f"the export folder holds {sorted(exports.iterdir())}")
rows = {name: sheet_rows(path)[0] for name, path in saved.items()}
expect(len(rows["first"]) > 1 and rows["first"] == rows["second"], f"the workbooks differ or are empty: {rows}")
print("ok")
