"""An alias file that cannot be read, as a user may leave one: a folder named acad.pgp, a pipe, a file without read
permission. korvelcad says so in one line at start and goes on without aliases: a command typed by its name runs,
and the drawing is saved. The alias editor refuses to write its section there with its message, and the session
goes on."""
import os
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402

session = Session()
pgp = session.install / "Arx" / "acad.pgp"
pgp.parent.mkdir(exist_ok=True)
ALIASES = "L,        *LINE\r\n".encode("gbk")
GIVE_ZC = ["PLOMSHORTCUT", "@select 206 绿化", "@cell 201 2 1 zc", "@click 1", "@click 2"]


def locked(path):
    path.write_bytes(ALIASES)
    os.chmod(path, 0)


# name, what takes the alias file's place, why it cannot be read; root reads a file whatever its permissions say.
CASES = [("folder", lambda path: path.mkdir(), "它是文件夹"), ("pipe", os.mkfifo, "它不是文件")]
if os.geteuid() != 0:
    CASES.append(("no_permission", locked, "没有读取权限"))
for name, make, reason in CASES:
    make(pgp)
    out = session.run(name, ["LINE", "0,0", "10,0", ""] + GIVE_ZC)
    said = f"无法读取命令别名文件 {pgp}（{reason}），命令别名不可用。"
    expect(out.count(said) == 1, f"{name}: {said!r} was not said once at start:\n{out[:1500]}")
    expect("无法读取命令别名文件acad.pgp!" in out, f"{name}: the alias editor did not refuse:\n{out[-1500:]}")
    lines = [e.dxftype() for e in session.saved(name).modelspace()]
    expect(lines == ["LINE"], f"{name}: the drawing holds {lines}, not the line")
    if pgp.is_dir():
        pgp.rmdir()
    else:
        os.chmod(pgp, 0o644)
        pgp.unlink()
print("ok")
