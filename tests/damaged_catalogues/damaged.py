# Each command that reads a catalogue, run on a copy of it that cannot be read: damaged (its header overwritten, so
# no catalogue at all; cut to half its length, a copy or download broken off; emptied to 0 bytes), missing, a folder
# in its place, held locked by another program (a write transaction that keeps readers out, as the sqlite3 shell
# holds one), or one the user may not read (korvelcad runs without root's right to read anything). The command says why the catalogue cannot be read, naming the file, after a bounded wait for a lock;
# it ends (a generous timeout fails a run that hangs); and the drawing (one line) is saved as it was.
#   CREATEPOLT: the class picker of the creation dialog (plot classes 地块类别.db) closes after the message.
#   INSERTPMTREE: the block library browser preset to 平面 (平面.db) shows no categories; opening the 平面 root
#     opens the catalogue again (the preset skips a file that is not there).
#   PLOMSHORTCUT: the alias editor (命令行.db) closes.
import contextlib
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import AS_OWNER, Session, expect  # noqa: E402

session = Session()
database = session.install / "Database"

COMMANDS = [
    ("地块类别.db", ["CREATEPOLT", "@click 216", "@click 2"], "[dialog 201] 请选择地块类别 -> Cancel"),
    ("平面.db", ["INSERTPMTREE", "@dblclick 1035 平面", "@click 2"], "平面树1:"),
    ("命令行.db", ["PLOMSHORTCUT"], "热键自定义:"),
]

# A run that waits on a lock waits a few seconds for each time it opens the catalogue; one that hangs never ends.
TIMEOUT_SECONDS = 120

HOLDER = """
import sqlite3, sys
connection = sqlite3.connect(sys.argv[1], isolation_level=None)
connection.execute("BEGIN EXCLUSIVE")
print("held", flush=True)
sys.stdin.read()
"""


@contextlib.contextmanager
def held_locked(path):
    """Another program holding the catalogue locked while the run lasts."""
    holder = subprocess.Popen([sys.executable, "-c", HOLDER, str(path)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True)
    try:
        expect(holder.stdout.readline().strip() == "held", f"{path} could not be locked")
        yield
    finally:
        holder.communicate()


def left_alone(path):
    return contextlib.nullcontext()


DAMAGED = "数据库文件{}已损坏，无法读取!"
MISSING = "找不到数据库文件{}!"
LOCKED = "数据库文件{}正被其他程序使用，无法读取!"
UNREADABLE = "数据库文件{}无法打开，无法读取!"

# (case, how the catalogue is made unreadable from its whole content, what holds it during the run, what is said)
CASES = [
    ("header_overwritten", lambda path, whole: path.write_bytes(b"\0" * 100 + whole[100:]), left_alone, DAMAGED),
    ("cut_to_half", lambda path, whole: path.write_bytes(whole[: len(whole) // 2]), left_alone, DAMAGED),
    ("emptied", lambda path, whole: path.write_bytes(b""), left_alone, DAMAGED),
    ("missing", lambda path, whole: path.unlink(), left_alone, MISSING),
    ("folder", lambda path, whole: (path.unlink(), path.mkdir()), left_alone, MISSING),
    ("locked", lambda path, whole: None, held_locked, LOCKED),
    ("no_permission", lambda path, whole: path.chmod(0), left_alone, UNREADABLE),
]


def restore(path, whole):
    if path.is_dir():
        shutil.rmtree(path)
    path.write_bytes(whole)
    path.chmod(0o644)


start = session.drawing("start", "m", lambda doc, k: doc.modelspace().add_line((0, 0), (10 * k, 0)))
for file_name, script, shown in COMMANDS:
    path = database / file_name
    whole = path.read_bytes()
    for case, spoil, holder, said in CASES:
        name = f"{path.stem}_{case}"
        spoil(path, whole)
        with holder(path):
            out = session.run(name, script, start, timeout=TIMEOUT_SECONDS, prefix=AS_OWNER)
        restore(path, whole)
        expect(said.format(path) in out, f"{name}: {said.format(path)!r} is not said:\n{out[-1500:]}")
        expect(shown in out, f"{name}: {shown!r} not shown:\n{out[-1500:]}")
        expect("读取失败" not in out, f"{name}: a bare read failure is said:\n{out[-1500:]}")
        if said is not MISSING:
            expect("找不到" not in out, f"{name}: a file that is there is said to be missing:\n{out[-1500:]}")
        entities = [e.dxftype() for e in session.saved(name).modelspace()]
        expect(entities == ["LINE"], f"{name}: the drawing holds {entities}")
print("ok")
