"""Drawings and folders whose names are not UTF-8: GBK bytes, as an archive made on a Chinese Windows unpacks them.
Under the C locale and under C.UTF-8, korvelcad keeps each name's bytes from where it comes to the file it names:
- a drawing named on the command line, edited and QSAVEd, is saved into that same file and no other is made;
- OPEN with the name typed (in a script, relative and without extension, and at a terminal) opens it, and
  QSAVE saves into it; SAVEAS writes the new name typed;
- --save into a folder so named writes into that folder;
- a drawing so named that does not exist stops the run with the name in its reason.
Every message shows such a name with the bytes that are not UTF-8 escaped ("\\xD7"): what korvelcad prints is
UTF-8 throughout.

Run as `python3 gbk_names.py KORVELCAD INSTALL_IMAGE RUN_FOLDER`."""
import os
import pty
import re
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402
from terminal_screen import Screen  # noqa: E402

session = Session()


def gbk(text):
    """The name as a Chinese Windows writes it, in the form Python gives such file names."""
    return os.fsdecode(text.encode("gbk"))


def shown(path):
    """The name as korvelcad prints it: each byte that is not part of well-formed UTF-8 as \\xHH."""
    text = os.fsencode(str(path)).decode("utf-8", "surrogateescape")
    return re.sub("[\udc80-\udcff]", lambda m: f"\\x{ord(m.group()) - 0xDC00:02X}", text)


def environment(lang):
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env.update(LANG=lang, TERM="xterm")
    return env


def korvelcad(folder, lang, script, *arguments, status=0):
    """Runs the script's lines (GBK names among them, as bytes) with the working folder `folder`; returns what
    korvelcad printed, which must be UTF-8."""
    path = folder / "run.scr"
    path.write_bytes(b"".join(os.fsencode(line) + b"\n" for line in script))
    done = subprocess.run([session.korvelcad, *map(str, arguments), "--script", str(path), "--install",
                           str(session.install), "--registry", str(session.registry)],
                          cwd=folder, env=environment(lang), capture_output=True, timeout=300)
    out, err = done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")
    (folder / "run.out").write_text(out + err, encoding="utf-8")
    expect(done.returncode == status, f"LANG={lang}: korvelcad ended with {done.returncode}: {err}\n{out[-3000:]}")
    for printed in (done.stdout, done.stderr):
        try:
            printed.decode("utf-8")
        except UnicodeDecodeError as bad:
            expect(False, f"LANG={lang}: korvelcad printed bytes that are not UTF-8: {bad}\n{out}{err}")
    for word in ("失败", "rejected", "未知命令", "无法"):
        expect(word not in out, f"LANG={lang}: korvelcad printed {word!r}:\n{out[-3000:]}")
    return out, err


def circles(path):
    return sorted(round(e.dxf.center.x, 6) for e in ezdxf.readfile(path).modelspace().query("CIRCLE"))


def new_drawing(path):
    doc = ezdxf.new("R2013")
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.saveas(path)


def only(folder, names):
    """The folder holds these names and nothing else (no copy under another name, no temporary file)."""
    held = sorted(os.listdir(folder))
    expect(held == sorted(names), f"{shown(folder)} holds {[shown(n) for n in held]}, not {[shown(n) for n in names]}")


for lang in ("C", "C.UTF-8"):
    base = session.folder / lang
    drawings = base / gbk("总图 一")
    plan, scheme = drawings / gbk("总平面图.dxf"), drawings / gbk("方案 二.dxf")
    drawings.mkdir(parents=True)
    new_drawing(plan)

    # Opened from the command line, edited, QSAVEd: the same file.
    out, _ = korvelcad(base, lang, ["CIRCLE", "10,0", "1", "QSAVE"], plan)
    expect(f"已保存 {shown(plan)}\n" in out, f"LANG={lang}: no '已保存 {shown(plan)}' in:\n{out}")
    expect(circles(plan) == [10], f"LANG={lang}: {shown(plan)} holds the circles {circles(plan)}")
    only(drawings, [plan.name])

    # OPEN with the name typed relative to the working folder and without extension.
    typed = f"{drawings.name}/{Path(plan.name).stem}"
    out, _ = korvelcad(base, lang, ["OPEN", typed, "CIRCLE", "20,0", "1", "QSAVE", "SAVEAS", str(scheme)])
    expect(f"[open] {shown(typed)}.dxf\n" in out, f"LANG={lang}: no '[open] {shown(typed)}.dxf' in:\n{out}")
    expect(f"已保存 {shown(plan)}\n" in out and f"已保存 {shown(scheme)}\n" in out,
           f"LANG={lang}: the saves printed are not those of {shown(plan)} and {shown(scheme)}:\n{out}")
    expect(circles(plan) == [10, 20], f"LANG={lang}: {shown(plan)} holds the circles {circles(plan)}")
    expect(circles(scheme) == [10, 20], f"LANG={lang}: {shown(scheme)} holds the circles {circles(scheme)}")
    only(drawings, [plan.name, scheme.name])

    # --save into a folder so named.
    target = base / gbk("新 图纸") / gbk("新图.dxf")
    korvelcad(base, lang, ["CIRCLE", "30,0", "1"], "--save", target)
    expect(circles(target) == [30], f"LANG={lang}: {shown(target)} holds the circles {circles(target)}")
    only(base, [drawings.name, target.parent.name, "run.scr", "run.out"])

    # A drawing so named that does not exist: the reason names it, escaped.
    missing = drawings / gbk("不存在.dxf")
    _, err = korvelcad(base, lang, [], missing, status=1)
    expect(f"cannot read drawing {shown(missing)}: " in err, f"LANG={lang}: the reason is {err!r}")

# At a terminal: OPEN, the name typed, a circle, QSAVE, QUIT.
drawings = session.folder / "C" / gbk("总图 一")
plan = drawings / gbk("总平面图.dxf")
pid, terminal = pty.fork()
if pid == 0:
    os.chdir(session.folder)
    os.execve(session.korvelcad, [session.korvelcad, "--no-modules", "--registry", str(session.registry)],
              environment("C.UTF-8"))
screen = Screen(terminal, "korvelcad")


def type_line(keys, then):
    """Types the line and waits for what it brings; returns what was printed until then."""
    os.write(terminal, keys + b"\r")
    return screen.expect(then)


type_line(b"OPEN", "输入要打开的图形文件名: ")
said = type_line(os.fsencode(plan), "命令: ")
expect(f"[open] {shown(plan)}\n" in said.replace("\r", ""), f"at the terminal: no '[open] {shown(plan)}' in {said!r}")
type_line(b"CIRCLE", "圆心")
type_line(b"40,0", "半径")
type_line(b"1", "命令: ")
said = type_line(b"QSAVE", "命令: ")
expect(f"已保存 {shown(plan)}\n" in said.replace("\r", ""), f"at the terminal: no '已保存 {shown(plan)}' in {said!r}")
os.write(terminal, b"QUIT\r")
screen.rest()
_, status = os.waitpid(pid, 0)
expect(os.waitstatus_to_exitcode(status) == 0, f"at the terminal: korvelcad ended with {status}")
expect(circles(plan) == [10, 20, 40], f"at the terminal: {shown(plan)} holds the circles {circles(plan)}")
only(drawings, [plan.name, gbk("方案 二.dxf")])
print("ok")
