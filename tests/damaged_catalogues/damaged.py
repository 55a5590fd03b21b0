# Each command that reads a catalogue, run on a copy of it that cannot be read: damaged (its header overwritten, so
# no catalogue at all; cut to half its length, a copy or download broken off; emptied to 0 bytes), missing, a folder
# in its place, held locked by another program (a write transaction that keeps readers out, as the sqlite3 shell
# holds one), or one the user may not read (korvelcad runs without root's right to read anything). The command says why the catalogue cannot be read, naming the file, after a bounded wait for a lock;
# it ends (a generous timeout fails a run that hangs); and the drawing (one line) is saved as it was.
#   CREATEPOLT: the class picker of the creation dialog (plot classes 地块类别.db) closes after the message.
#   INSERTPMTREE: the block library browser preset to 平面 (平面.db) shows no categories; opening the 平面 root
#     opens the catalogue again (the preset skips a file that is not there).
#   PLOMSHORTCUT: the alias editor (命令行.db) closes.
# At the terminal, Esc or Ctrl-C typed while PLOMSHORTCUT waits for the locked 命令行.db ends the wait, as they break
# other work: the other program lets the catalogue go a moment after the key, well within the host's wait, and by
# then the command has said that the file is in use (a wait the key did not end would read it once let go); the
# session goes on.
import contextlib
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import AS_OWNER, Session, expect  # noqa: E402
from terminal_screen import Screen, start as start_in_terminal  # noqa: E402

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
    """Another program holding the catalogue locked while the run lasts, or until it is let go (the function given)."""
    holder = subprocess.Popen([sys.executable, "-c", HOLDER, str(path)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True)
    try:
        expect(holder.stdout.readline().strip() == "held", f"{path} could not be locked")
        yield holder.communicate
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

# At the terminal: the key typed once korvelcad has the catalogue open, that is, waits for its lock. The other program
# lets go LET_GO_SECONDS later, within the host's wait (5 s), long after the key has been read.
LET_GO_SECONDS = 3


def has_open(pid, file):
    """Whether the process has the file open."""
    return any(Path(f"/proc/{pid}/fd/{fd}").resolve() == file.resolve() for fd in os.listdir(f"/proc/{pid}/fd"))


path = database / "命令行.db"
for key_name, key in [("esc", b"\x1b"), ("ctrl_c", b"\x03")]:
    with held_locked(path) as let_go:
        pid, terminal = start_in_terminal([session.korvelcad, "--install", str(session.install),
                                           "--registry", str(session.registry)], session.folder)
        screen = Screen(terminal, "korvelcad")
        screen.expect(r"命令: ", timeout=TIMEOUT_SECONDS)
        os.write(terminal, b"PLOMSHORTCUT\r")
        deadline = time.monotonic() + TIMEOUT_SECONDS
        while not has_open(pid, path):
            expect(time.monotonic() < deadline, f"{key_name}: PLOMSHORTCUT did not open {path}")
            time.sleep(0.02)
        os.write(terminal, key)
        time.sleep(LET_GO_SECONDS)
        let_go()
        said = screen.expect(r"正被其他程序使用|\[dialog 200\]", timeout=TIMEOUT_SECONDS)
        expect("正被其他程序使用" in said, f"{key_name}: the wait went on after the key, the catalogue read:\n{said}")
        screen.expect(r"命令: ", timeout=TIMEOUT_SECONDS)
        os.write(terminal, b"QUIT\r")
        rest = screen.rest(timeout=TIMEOUT_SECONDS)
        _, status = os.waitpid(pid, 0)
        expect(os.waitstatus_to_exitcode(status) == 0, f"{key_name}: korvelcad ended with {status}:\n{rest}")
print("ok")
