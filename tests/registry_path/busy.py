"""A registry that another program holds (a backup tool or a stuck process keeping registry.lock locked) while
korvelcad runs, its modules setting their settings in every run: korvelcad waits a few seconds, then names the busy
registry on one line and goes on without saving settings, in a script (which runs to its end, the drawing saved,
exit status 0) and at the terminal (the prompt comes, QUIT ends the session with 0). The registry is as it was.
A generous timeout fails a run that hangs."""
import fcntl
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402
from terminal_screen import Screen, start  # noqa: E402

TIMEOUT_SECONDS = 120

session = Session()
said = f"registry: {session.registry} is busy: another program holds {session.registry}.lock"


def in_script(name):
    done = session.launch(name, ["LINE", "0,0", "10,0", ""], timeout=TIMEOUT_SECONDS)
    expect(done.returncode == 0, f"{name}: korvelcad ended with {done.returncode}: {done.stderr}")
    lines = [e.dxftype() for e in session.saved(name).modelspace()]
    expect(lines == ["LINE"], f"{name}: the drawing holds {lines}")
    return done.stderr


def at_terminal(name):
    pid, terminal = start([session.korvelcad, "--install", str(session.install), "--registry", str(session.registry)],
                          session.folder)
    screen = Screen(terminal, "korvelcad")
    shown = screen.expect(r"命令: ", timeout=TIMEOUT_SECONDS)
    os.write(terminal, b"QUIT\r")
    shown += screen.rest(timeout=TIMEOUT_SECONDS)
    _, status = os.waitpid(pid, 0)
    expect(os.waitstatus_to_exitcode(status) == 0, f"{name}: korvelcad ended with {status}:\n{shown}")
    return shown


for name, run in [("script", in_script), ("terminal", at_terminal)]:
    session.fresh_registry()
    before = session.registry.read_bytes()
    with open(f"{session.registry}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        printed = run(name)
    expect(printed.count(said) == 1, f"{name}: {said!r} not said once:\n{printed[-3000:]}")
    expect(session.registry.read_bytes() == before, f"{name}: the registry was written")
print("ok")
