"""korvelcad ended from outside with unsaved work (a pseudo-terminal driven from here): its terminal window closed
(the hang-up, SIGHUP), closed under nohup (SIGHUP ignored: reading the terminal gives its end), SIGHUP sent, a `kill`
(SIGTERM), or Ctrl-\\ typed (SIGQUIT). Each time the unsaved drawing is written to a recovery file beside it (an
unnamed one beside the registry), never over the drawing, which stays as it was, nor over an earlier recovery file;
when the drawing's folder cannot take it (a shared folder the user may not write, a name so long that the recovery
name would pass 255 bytes) it goes to korvelcad_recovery beside the registry, and standard error says why and where.
The history of the session is written; the run ends with 128 + the signal. With nothing unsaved no recovery file is
written. The next time the drawing is opened, from the command line or with OPEN, korvelcad says where its recovery
files are. Run as root, korvelcad runs without root's capabilities, so that a read-only folder is one for it."""
import os
import re
import shutil
import signal
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).parent.parent))
from korvel_run import AS_OWNER
from terminal_screen import Screen, start

korvelcad, work = sys.argv[1], Path(sys.argv[2])
if work.exists():
    for folder in work.rglob("*"):
        if folder.is_dir():
            folder.chmod(0o755)
    shutil.rmtree(work)
work.mkdir(parents=True)
registry = work / "registry"
KORVELCAD = [*AS_OWNER, korvelcad, "--no-modules", "--registry", str(registry)]


def failed(what):
    print(f"FAILED: {what}")
    sys.exit(1)


def make_drawing(name, folder=work):
    """A drawing holding one circle, saved by korvelcad from a script."""
    script = work / "circle.scr"
    script.write_text("CIRCLE\n0,0\n5\n", encoding="utf-8")
    folder.mkdir(exist_ok=True)
    subprocess.run([*KORVELCAD, "--script", str(script), "--save", str(folder / name)], check=True,
                   capture_output=True, timeout=60)
    return folder / name


def kinds(path):
    doc = ezdxf.readfile(path)
    if doc.audit().has_errors:
        failed(f"audit errors in {path}")
    return sorted(e.dxftype() for e in doc.modelspace())


def close_terminal(pid, terminal, screen):
    os.close(terminal)
    return ""


def terminate(pid, terminal, screen):
    os.kill(pid, signal.SIGTERM)
    return screen.rest()


def hang_up(pid, terminal, screen):
    os.kill(pid, signal.SIGHUP)
    return screen.rest()


def quit_key(pid, terminal, screen):
    os.write(terminal, b"\x1c")
    return screen.rest()


def draw_a_line(screen, send):
    """A line drawn, LINE still asking for its next point."""
    send("LINE\r")
    screen.expect(r"指定第一个点: ")
    send("0,0\r")
    screen.expect(r"指定下一点")
    send("10,0\r")
    screen.expect(r"指定下一点")


def start_a_line(screen, send):
    """LINE asking for its first point: nothing drawn."""
    send("LINE\r")
    screen.expect(r"指定第一个点: ")


site = make_drawing("site.dxf")
quiet = make_drawing("quiet.dxf")
shared = make_drawing("plan.dxf", work / "shared")
shared.parent.chmod(0o555)
long_named = make_drawing("景观" * 41 + ".dxf")
if len(os.fsencode(long_named.name)) != 250:
    failed(f"{long_named.name} is not 250 bytes long")
# Each case: the drawing (None: a new one), how the work is done and how the session ends, SIGHUP ignored or not,
# the exit status, the recovery file expected (None: none) as a pattern of its path in the test's folder, what it
# holds, what the terminal shows last ({recovery}: the recovery file's path).
CASES = [
    ("the terminal closed", site, draw_a_line, close_terminal, False, 129,
     r"site\.recovered\.dxf", ["CIRCLE", "LINE"], None),
    ("the terminal closed again: an earlier recovery file is kept", site, draw_a_line, close_terminal, False, 129,
     r"site\.recovered-2\.dxf", ["CIRCLE", "LINE"], None),
    ("the terminal closed under nohup", site, draw_a_line, close_terminal, True, 129,
     r"site\.recovered-3\.dxf", ["CIRCLE", "LINE"], None),
    ("kill of an unnamed drawing", None, draw_a_line, terminate, False, 143,
     r"Drawing1\.recovered\.dxf", ["LINE"],
     r"korvelcad: ended by SIGTERM; the unsaved drawing was written to {recovery}\r?\n"),
    ("the terminal closed with nothing unsaved", quiet, start_a_line, close_terminal, False, 129, None, None, None),
    ("Ctrl-\\ typed", site, draw_a_line, quit_key, False, 131,
     r"site\.recovered-4\.dxf", ["CIRCLE", "LINE"],
     r"korvelcad: ended by SIGQUIT; the unsaved drawing was written to {recovery}\r?\n"),
    ("SIGHUP in a folder the user may not write", shared, draw_a_line, hang_up, False, 129,
     r"korvelcad_recovery/plan-\w+\.recovered\.dxf", ["CIRCLE", "LINE"],
     r"korvelcad: the terminal hung up; the unsaved drawing was written to {recovery}, as it could not be written "
     r"beside the drawing \(" + re.escape(str(shared.parent / "plan.recovered.dxf")) + r": Permission denied\)\r?\n"),
    ("SIGHUP with a name too long for the recovery file's", long_named, draw_a_line, hang_up, False, 129,
     r"korvelcad_recovery/[景观]+-\w+\.recovered\.dxf", ["CIRCLE", "LINE"],
     r"korvelcad: the terminal hung up; the unsaved drawing was written to {recovery}, as it could not be written "
     r"beside the drawing \(" + re.escape(str(work / ("景观" * 41 + ".recovered.dxf"))) + r": File name too long\)\r?\n"),
]

# The recovery files each drawing got, in order.
recovered = {}
for name, drawing, work_done, end, ignore_hangup, status, recovery, holds, last_words in CASES:
    before = {p: p.read_bytes() for p in work.rglob("*.dxf")}
    history = work / "korvelcad_history"
    history.unlink(missing_ok=True)
    pid, terminal = start([*KORVELCAD, *([str(drawing)] if drawing else [])], work, ignore_hangup)
    screen = Screen(terminal, "korvelcad")
    screen.expect(r"命令: ")
    work_done(screen, lambda keys: os.write(terminal, keys.encode("utf-8")))
    shown = end(pid, terminal, screen)
    _, wait_status = os.waitpid(pid, 0)
    if os.waitstatus_to_exitcode(wait_status) != status:
        failed(f"{name}: korvelcad ended with {os.waitstatus_to_exitcode(wait_status)}, not {status}:\n{shown}")
    after = {p: p.read_bytes() for p in work.rglob("*.dxf")}
    for path, content in before.items():
        if after.get(path) != content:
            failed(f"{name}: {path} changed")
    made = sorted(set(after) - set(before))
    if len(made) != (1 if recovery else 0) or (recovery and not re.fullmatch(recovery, str(made[0].relative_to(work)))):
        failed(f"{name}: files made {made}, not {recovery}")
    if recovery and kinds(made[0]) != holds:
        failed(f"{name}: {made[0]} holds {kinds(made[0])}, not {holds}")
    recovered.setdefault(drawing, []).extend(made)
    if "LINE" not in (history.read_text(encoding="utf-8") if history.exists() else ""):
        failed(f"{name}: the session's lines were not written to {history}")
    if last_words and not re.search(last_words.replace("{recovery}", re.escape(str(made[0]))), shown):
        failed(f"{name}: no {last_words!r} in:\n{shown}")


def recovery_notice(drawing_name, files):
    return (r"图形 " + re.escape(drawing_name) + r" 有恢复文件\(会话被中断时未保存的改动\):" +
            "".join(r"\s+" + re.escape(str(f)) for f in files) + r"\s+用 OPEN 打开即可查看")


# Opened from the command line, and with OPEN in a session started without a drawing (which tells of the
# unnamed drawing's recovery file first); a drawing without recovery files is opened without a word of them.
for drawing in (site, shared, long_named):
    pid, terminal = start([*KORVELCAD, str(drawing)], work)
    screen = Screen(terminal, "korvelcad")
    screen.expect(recovery_notice(drawing.name, recovered[drawing]))
    screen.expect(r"\[" + re.escape(drawing.name) + r"\] 命令: ")
    os.write(terminal, b"QUIT\r")
    screen.rest()
    os.waitpid(pid, 0)

pid, terminal = start(KORVELCAD, work)
screen = Screen(terminal, "korvelcad")
screen.expect(recovery_notice("Drawing1.dwg", recovered[None]))
screen.expect(r"\[Drawing1\.dwg\] 命令: ")
for drawing, notice in ((quiet, None), (site, recovery_notice("site.dxf", recovered[site]))):
    os.write(terminal, b"OPEN\r")
    screen.expect(r"输入要打开的图形文件名: ")
    os.write(terminal, f"{drawing}\r".encode("utf-8"))
    shown = screen.expect(r"\[" + re.escape(drawing.name) + r"\] 命令: ")
    if (notice is None) != ("恢复文件" not in shown) or (notice and not re.search(notice, shown)):
        failed(f"OPEN {drawing.name}: {shown}")
os.write(terminal, b"QUIT\r")
screen.rest()
_, wait_status = os.waitpid(pid, 0)
if os.waitstatus_to_exitcode(wait_status) != 0:
    failed(f"korvelcad ended with {os.waitstatus_to_exitcode(wait_status)}")
print("ok")
