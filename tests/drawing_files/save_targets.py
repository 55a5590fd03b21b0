"""Saving keeps what the user set on the file saved. Each case opens a drawing (a line) from a folder that is not
the working folder, draws a circle and saves, and the files are checked from outside:
- QSAVE writes the file the drawing was opened from, not a file of its name in the working folder;
- a save that fails in a script (QSAVE, SAVE, SAVEAS, QUIT's yes: a read-only file, a folder where no file can be
  made) says why and ends the run there with status 1; the file stays as it was (content and permissions);
- a symbolic link is written through to its file and stays a link; a 0600 file stays 0600; a new file gets what the
  umask leaves;
- a hard-linked name saved gets a file of its own, its other names keep the drawing they had; killed while it
  replaces the file, the name holds the old or the new drawing whole and the other names the old one;
- a drawing or a slide a command writes beside the drawing open (PARKSAVE's part, a style) keeps the file it
  replaces as NAME.bak (beside the name written, a link to another file system included), is never written over the
  drawing open (by its name, in another case or through a link), nor with its backup over it (PARKSAVE, the
  plan-layout sheet), nor is a slide (MSLIDE, whose ".dwg" name is the slide's own), and, when it cannot be written,
  is said on a line with the file and the reason and ends a script's run;
- a file command that does not do its work in a script ends the run there with status 1 and its line, so that
  nothing after it works on or saves over the drawing before it: an OPEN of a file that is not there, cannot be
  read, is damaged, is a FIFO (not waited for) or is a folder, SAVEAS to a folder's name (ending in a separator or
  not: no hidden ".dxf" is made in it) or over a file without "yes", a file-name prompt cancelled or left without a
  name, and OPEN's, NEW's or QUIT's box about unsaved changes cancelled;
- a name typed in another case than a file's names that file only where it is read: SAVEAS "A.dxf" beside
  "a.dxf" writes a new "A.dxf" without asking, while "PLAN.DXF", opened on the command line or with OPEN, reads
  "plan.dxf" and QSAVE saves into it;
- a pipe, a socket or a device node (or a link to one) is never replaced: --save and SAVEAS say what it is and end
  the run with status 1;
- a temporary file a killed save left beside the drawing is gone after the next save, a file of the user's whose name
  only starts as one's stays;
- names up to the longest a file may have (255 bytes) save, as do paths up to the longest the system takes (4,095
  bytes and the terminating zero);
- two korvelcads saving one file at once both save, round after round, and the file holds one of their drawings
  whole;
- a session whose drawing another session saved meanwhile asks before replacing it: a script with no answer
  refuses, says why and ends with status 1, as --save does; "yes" replaces it; at a terminal the session goes on,
  as it does after an OPEN that fails;
  two sessions saving one drawing at once, round after round: one saves, the other finds the file changed and
  refuses, so that no session says it saved a drawing the file does not hold;
- --save onto a read-only file fails the run; --svg named as a drawing file is, or naming the drawing read or --save's
  file (by any name), is refused as wrong options are, with status 2, and naming the file of the drawing the run ends
  with, or of one a save of the run wrote, at the end with status 1;
- a script that cannot be read as a file (a folder, a file its user may not read, `-` with standard input a folder,
  closed or open for writing only) is refused with its line and status 1 before anything runs, and --save writes
  nothing; a pipe named as the script (as a shell's <(...) names one) is read; without --script, standard input
  closed or open for writing only (under nohup) is no script, and the run does what its options ask, while one open
  for reading and writing is the script.

Run as `python3 save_targets.py KORVELCAD RUN_FOLDER INSTALL_IMAGE`."""
import os
import pty
import re
import select
import shutil
import signal
import socket
import stat
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import AS_OWNER, Session, own_file_system  # noqa: E402
from terminal_screen import Screen  # noqa: E402

korvelcad, work, image = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
shutil.rmtree(work, ignore_errors=True)
FAILED = []


def make_drawing(path, lines=1):
    """A drawing of lines along the x axis (one by default), as another program saved it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    doc = ezdxf.new("R2013")
    for y in range(lines):
        doc.modelspace().add_line((0, y), (10, y))
    doc.saveas(path)
    return path


def circles(path):
    """The centres' x of the drawing's circles; None when it is not a drawing ezdxf reads."""
    try:
        return sorted(round(e.dxf.center.x, 6) for e in ezdxf.readfile(path).modelspace().query("CIRCLE"))
    except (OSError, ezdxf.DXFError):
        return None


def lines(path):
    """How many lines the drawing holds; None when it is not a drawing ezdxf reads."""
    try:
        return len(ezdxf.readfile(path).modelspace().query("LINE"))
    except (OSError, ezdxf.DXFError):
        return None


def mode(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


def temporary_files(folder):
    """What saves left in the folder: their temporary files, as named now and as they were named before."""
    return sorted(p.name for p in folder.iterdir() if p.name.startswith(".korvel-save-") or p.name.endswith("-tmp"))


class Case:
    """A case's folder (its drawings in 图纸, the working folder 当前 beside it) and its korvelcad run."""

    def __init__(self, name):
        self.name = name
        self.folder = work / name
        self.drawings = self.folder / "图纸"
        self.here = self.folder / "当前"
        self.drawings.mkdir(parents=True)
        self.here.mkdir()
        self.done = None

    def command(self, script, drawing=None, args=(), name="run", prefix=()):
        """korvelcad on the drawing with the script (its lines, a name as given: "-" for standard input, or None for
        no --script) and the options, run through the `prefix` program (AS_OWNER) when given."""
        if script is not None and not isinstance(script, str):
            path = self.folder / f"{name}.scr"
            path.write_text("\n".join(script) + "\n", encoding="utf-8")
            script = str(path)
        return list(prefix) + [korvelcad] + ([str(drawing)] if drawing else []) + [
            "--no-modules", "--registry", str(self.folder / f"{name}.registry"), "--install",
            str(self.folder / "install")] + (["--script", script] if script is not None else []) + list(args)

    def run(self, script, drawing=None, args=(), env=None, prefix=(), umask=-1, input=None):
        self.done = subprocess.run(self.command(script, drawing, args, prefix=prefix), cwd=self.here, input=input,
                                   capture_output=True, text=True, encoding="utf-8", errors="replace", timeout=120,
                                   env=env, umask=umask)
        (self.folder / "run.out").write_text(self.done.stdout, encoding="utf-8")
        return self.done

    def start(self, script, drawing=None, args=(), name="run"):
        """korvelcad started and left running, its standard input and output pipes."""
        return subprocess.Popen(self.command(script, drawing, args, name), cwd=self.here, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def expect(self, condition, what):
        if not condition:
            printed = f"\n--- printed ---\n{self.done.stdout[-2000:]}{self.done.stderr[-1000:]}" if self.done else ""
            FAILED.append(f"{self.name}: {what}{printed}")
            # Printed at once: a terminal case that ends the test on its own leaves what failed before it in view.
            print(FAILED[-1] + "\n", flush=True)

    def printed(self, line):
        self.expect(line in self.done.stdout, f"{line!r} not printed")

    def ended_at(self, line, after, what):
        """The script's run ended with status 1 at the file command that said `line` (on standard output, and on
        standard error as its last word), and nothing after it ran: no save, no `after` made."""
        self.expect(self.done.returncode == 1, f"{what}: korvelcad ended with {self.done.returncode}")
        self.printed(line)
        self.expect(f"korvelcad: {line}" in self.done.stderr, f"{what}: stderr says {self.done.stderr!r}")
        self.expect("已保存" not in self.done.stdout and not after.exists(), f"{what}: the script went on")

    def nothing_in_working_folder(self):
        self.expect(not any(self.here.iterdir()), f"files in the working folder: {sorted(self.here.iterdir())}")


DRAW = ["CIRCLE", "5,5", "1"]


def opened_elsewhere():
    case = Case("opened_elsewhere")
    drawing = make_drawing(case.drawings / "场地 一.dxf")
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(circles(drawing) == [5], f"the drawing opened holds {circles(drawing)}")
    case.printed(f"已保存 {drawing}")
    case.nothing_in_working_folder()


def failed_save_in_a_script():
    case = Case("failed_save_in_a_script")
    drawing = make_drawing(case.drawings / "只读.dxf")
    other = make_drawing(case.drawings / "另一个.dxf")
    nowhere = Path("/proc/不能.dxf")
    after = case.drawings / "之后.dxf"
    before = {path: path.read_bytes() for path in (drawing, other)}
    for path in before:
        path.chmod(0o444)
    read_only = "文件或其所在的文件夹是只读的。"
    # (the drawing opened, what saves it, the file refused, why)
    rows = [(drawing, ["QSAVE"], drawing, read_only),
            (drawing, ["SAVE"], drawing, read_only),
            (drawing, ["QUIT", "@msgbox yes"], drawing, read_only),
            (None, ["SAVEAS", str(other), "@msgbox yes"], other, read_only),
            (None, ["SAVEAS", str(nowhere)], nowhere, "")]
    for opened, save, refused, why in rows:
        # What follows the failed save is never run.
        case.run(DRAW + save + ["SAVEAS", str(after)], opened)
        case.ended_at(f"无法保存 {refused}: {why}", after, save)
    for path in before:
        case.expect(path.read_bytes() == before[path], f"{path.name} was changed")
        case.expect(mode(path) == 0o444, f"{path.name} is now {oct(mode(path))}")
    case.nothing_in_working_folder()


def symbolic_link():
    case = Case("symbolic_link")
    target = make_drawing(case.drawings / "真" / "平面.dxf")
    link = case.drawings / "链接.dxf"
    link.symlink_to(Path("真") / "平面.dxf")
    case.run(DRAW + ["QSAVE"], link)
    case.expect(link.is_symlink(), "the link was replaced by a file")
    case.expect(circles(target) == [5], f"the link's file holds {circles(target)}")
    case.expect(sorted(p.name for p in target.parent.iterdir()) == ["平面.dxf"], "a temporary file was left")
    case.nothing_in_working_folder()


def new_file_permissions():
    """A drawing saved under a new name gets what the umask leaves of read and write for everyone, as any new file of
    the user's: colleagues read it where the umask lets them."""
    case = Case("new_file_permissions")
    for umask in (0o022, 0o007):
        target = case.drawings / f"新{umask:o}.dxf"
        case.run(DRAW + ["SAVEAS", str(target)], umask=umask)
        case.expect(circles(target) == [5] and mode(target) == 0o666 & ~umask,
                    f"umask {umask:o}: {circles(target)}, {oct(mode(target))}")


def private_file():
    case = Case("private_file")
    drawing = make_drawing(case.drawings / "私有.dxf")
    drawing.chmod(0o600)
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(circles(drawing) == [5], f"the drawing holds {circles(drawing)}")
    case.expect(mode(drawing) == 0o600, f"the drawing is now {oct(mode(drawing))}")


def hard_link():
    case = Case("hard_link")
    drawing = make_drawing(case.drawings / "甲.dxf")
    other = case.drawings / "乙.dxf"
    os.link(drawing, other)
    before = other.read_bytes()
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(circles(drawing) == [5], f"the drawing holds {circles(drawing)}")
    case.expect(other.read_bytes() == before, f"the other name holds {circles(other)}")
    case.expect(sorted(p.name for p in case.drawings.iterdir()) == ["乙.dxf", "甲.dxf"], "a temporary file was left")


def hard_link_killed_save():
    """KORVEL_TEST_KILL_SAVE kills korvelcad as a kill -9 would, while its save of that file replaces it."""
    case = Case("hard_link_killed_save")
    drawing = make_drawing(case.drawings / "甲.dxf", lines=3000)
    other = case.drawings / "乙.dxf"
    os.link(drawing, other)
    before = drawing.read_bytes()
    done = case.run(DRAW + ["QSAVE"], drawing, env=dict(os.environ, KORVEL_TEST_KILL_SAVE=str(drawing)))
    case.expect(done.returncode == -signal.SIGKILL, f"korvelcad ended with {done.returncode}, not killed")
    # The kill comes before the rename: both names still hold the old drawing, whole.
    for name in (drawing, other):
        case.expect(name.exists() and name.read_bytes() == before, f"{name.name} no longer holds the old drawing")
    # The next save of the name neither loses the other name's drawing nor leaves anything behind.
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(case.done.returncode == 0 and circles(drawing) == [5], f"the next save: {circles(drawing)}")
    case.expect(other.read_bytes() == before, "the next save changed the other name's drawing")
    case.expect(temporary_files(case.drawings) == [], f"left: {temporary_files(case.drawings)}")


def refused_in_a_script():
    """korvelcad A.dxf with a script whose file command does not do its work, then ERASE ALL and QSAVE."""
    case = Case("refused_in_a_script")
    drawing, other = make_drawing(case.drawings / "A.dxf"), make_drawing(case.drawings / "另一个.dxf")
    unreadable = make_drawing(case.drawings / "不可读.dxf")
    unreadable.chmod(0)
    damaged = case.drawings / "损坏.dxf"
    shutil.copyfile(Path(__file__).with_name("damaged.dxf"), damaged)
    pipe = case.drawings / "管道.dxf"
    os.mkfifo(pipe)
    plans, results = case.drawings / "方案", case.drawings / "成果.dxf"
    plans.mkdir()
    results.mkdir()
    after = case.drawings / "之后.dxf"
    before = {path: path.read_bytes() for path in (drawing, other)}
    folder = "” 是文件夹名，不是图形文件名。"
    exists = f"[message box] 另存为 (warning): {other} 已存在。要替换它吗? [yes/no] -> no"
    # (the drawing opened, or a new one; what is typed; what is printed before the line the run ends with; that line)
    rows = [(drawing, ["OPEN", "不存在.dxf"], "", "无法打开 不存在.dxf: 文件不存在。"),
            (drawing, ["OPEN", str(unreadable)], "", f"无法打开 {unreadable}: the drawing file cannot be opened"),
            (drawing, ["OPEN", str(damaged)], "", f"无法打开 {damaged}: "),
            (drawing, ["OPEN", str(pipe)], "", f"无法打开 {pipe}: the drawing file cannot be read"),
            (drawing, ["OPEN", str(results)], "", f"“{results}{folder}"),
            (drawing, ["OPEN", str(results.with_suffix(""))], "", f"“{results}{folder}"),
            (drawing, ["OPEN", "*cancel*"], "", "未打开图形: 没有给出文件名。"),
            (drawing, ["OPEN", ""], "", "未打开图形: 没有给出文件名。"),
            (drawing, DRAW + ["OPEN", str(other)], "[yes/no/cancel] -> cancel (default)", "未打开图形: 已取消。"),
            (drawing, DRAW + ["NEW"], "[yes/no/cancel] -> cancel (default)", "未新建图形: 已取消。"),
            (drawing, DRAW + ["QUIT"], "[yes/no/cancel] -> cancel (default)", "未退出: 已取消。"),
            (drawing, ["SAVEAS", f"{plans}/"], "", f"“{plans}/{folder}"),
            (drawing, ["SAVEAS", f"{plans}\\"], "", f"“{plans}\\{folder}"),
            (drawing, ["SAVEAS", f"{plans}新/"], "", f"“{plans}新/{folder}"),
            (drawing, ["SAVEAS", str(results)], "", f"“{results}{folder}"),
            (drawing, ["SAVEAS", str(results.with_suffix(""))], "", f"“{results}{folder}"),
            (drawing, ["SAVEAS", str(other)], exists + " (default)", f"未保存 {other}: 文件已存在。"),
            (drawing, ["SAVEAS", str(other), "@msgbox no"], exists, f"未保存 {other}: 文件已存在。"),
            (drawing, ["SAVEAS", "*cancel*"], "", "未保存 A.dxf: 没有给出文件名。"),
            (None, ["QSAVE", "*cancel*"], "", "未保存 Drawing1.dwg: 没有给出文件名。"),
            (None, DRAW + ["QUIT", "@msgbox yes", "*cancel*"], "", "未保存 Drawing1.dwg: 没有给出文件名。")]
    for opened, typed, asked, line in rows:
        # Run as the files' owner: root reads the unreadable file.
        case.run(typed + ["ERASE", "ALL", "", "QSAVE", "SAVEAS", str(after)], opened, prefix=AS_OWNER)
        case.ended_at(line, after, typed)
        if asked:
            case.printed(f"{asked}\n{line}")
    for path in before:
        case.expect(path.read_bytes() == before[path], f"{path.name} was changed")
    case.expect(not any(plans.iterdir()) and not any(results.iterdir()), "a file was saved in a folder")
    held = sorted(p.name for p in case.drawings.iterdir())
    case.expect(held == sorted(["A.dxf", "另一个.dxf", "不可读.dxf", "损坏.dxf", "管道.dxf", "方案", "成果.dxf"]),
                f"the drawings' folder holds {held}")
    case.nothing_in_working_folder()


def names_in_another_case():
    case = Case("names_in_another_case")
    lower, upper = make_drawing(case.drawings / "a.dxf"), case.drawings / "A.dxf"
    before = lower.read_bytes()
    done = case.run(DRAW + ["SAVEAS", str(upper)])
    case.expect(done.returncode == 0 and "要替换它吗" not in done.stdout, f"SAVEAS A.dxf asked, or ended with "
                                                                         f"{done.returncode}")
    case.expect(circles(upper) == [5] and lower.read_bytes() == before, "SAVEAS A.dxf did not write A.dxf alone")
    plan = case.drawings / "plan.dxf"
    # (the drawing named on the command line, what the script types before it draws and saves)
    rows = [(case.drawings / "PLAN.DXF", []),
            (None, ["OPEN", str(case.drawings / "PLAN.DXF")]),
            (None, ["OPEN", str(case.drawings / "Plan")])]
    for opened, typed in rows:
        make_drawing(plan)
        done = case.run(typed + DRAW + ["QSAVE"], opened)
        case.expect(done.returncode == 0, f"{opened} {typed}: korvelcad ended with {done.returncode}")
        case.expect((circles(plan), lines(plan)) == ([5], 1), f"{opened} {typed}: plan.dxf holds "
                                                               f"{(circles(plan), lines(plan))}")
        case.printed(f"已保存 {plan}")
        case.expect(sorted(p.name for p in case.drawings.iterdir()) == ["A.dxf", "a.dxf", "plan.dxf"],
                    f"{opened} {typed}: the folder holds {sorted(p.name for p in case.drawings.iterdir())}")
    case.nothing_in_working_folder()


def left_by_a_killed_save():
    """What a killed save left (its temporary file, a journal beside it) goes at the next save; files of the user's
    whose names only start as a temporary file's stay."""
    case = Case("left_by_a_killed_save")
    drawing = make_drawing(case.drawings / "图.dxf")
    left = [case.drawings / ".korvel-save-Qx7Lm2Va", case.drawings / ".korvel-save-Qx7Lm2Va-journal"]
    for path in left:
        path.write_text("0\nSECTION\n2\nENTITIES\n0\nCIR", encoding="ascii")
    users = [make_drawing(case.drawings / name) for name in (".korvel-save-my plan.dxf", ".korvel-save-Qx7Lm2Va.dxf")]
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(circles(drawing) == [5], f"the drawing holds {circles(drawing)}")
    case.expect(not any(path.exists() for path in left), "the killed save's temporary file is still there")
    for path in users:
        case.expect(lines(path) == 1, f"{path.name} is gone or changed")


def long_name(size):
    """A drawing's name of `size` bytes (at most 255), Chinese but for its last bytes."""
    return "图" * ((size - 4) // 3) + "a" * ((size - 4) % 3) + ".dxf"


def long_path(folder, size):
    """A drawing's path of `size` bytes in folders under `folder`, each name under 255 bytes; the names added are
    ASCII, so that the path has about as many characters as bytes."""
    while size - len(str(folder).encode()) - 1 > 254:
        folder = folder / ("folder" * 30)
    return folder / ("a" * (size - len(str(folder).encode()) - 5) + ".dxf")


def long_names():
    case = Case("long_names")
    targets = [case.drawings / long_name(size) for size in (245, 250, 255)]
    targets += [long_path(case.drawings, size) for size in (1032, 4095)]
    for target in targets:
        target.parent.mkdir(parents=True, exist_ok=True)
        done = case.run(DRAW + ["SAVEAS", str(target)])
        case.expect(done.returncode == 0 and circles(target) == [5],
                    f"a name of {len(target.name.encode())} bytes, a path of {len(str(target).encode())}")
        case.expect(temporary_files(target.parent) == [], f"left: {temporary_files(target.parent)}")


def not_a_regular_file():
    """--save and SAVEAS (replacing confirmed) refuse a pipe, a socket, a device node and a link to a pipe: a line
    names what it is, the run ends with 1, and it stays as it was."""
    case = Case("not_a_regular_file")
    pipe, sock, link = case.drawings / "管道.dxf", case.drawings / "套接字.dxf", case.drawings / "链接.dxf"
    os.mkfifo(pipe)
    with socket.socket(socket.AF_UNIX) as server:
        server.bind(str(sock))
    link.symlink_to(pipe.name)
    # (the name saved, the file it leads to, what that is)
    rows = [(pipe, pipe, "a named pipe"), (sock, sock, "a socket"), (link, pipe, "a named pipe")]
    if os.geteuid() == 0:
        # Only root makes device nodes: one as the system's null device.
        device = case.drawings / "设备.dxf"
        os.mknod(device, stat.S_IFCHR | 0o666, os.makedev(1, 3))
        rows.append((device, device, "a character device"))
    for name, file, kind in rows:
        before = os.stat(file)
        why = f"{file} is {kind}, not a regular file"
        for script, args, says in ((DRAW, ["--save", str(name)], f"cannot save {name}: {why}"),
                                   (DRAW + ["SAVEAS", str(name), "@msgbox yes"], [], f"无法保存 {name}: {why}")):
            done = case.run(script, args=args)
            after = os.stat(file)
            case.expect(done.returncode == 1 and says in done.stderr, f"{args or script[-3:]}: ended with "
                                                                      f"{done.returncode}, stderr {done.stderr!r}")
            case.expect((after.st_ino, stat.S_IFMT(after.st_mode)) == (before.st_ino, stat.S_IFMT(before.st_mode)),
                        f"{args or script[-3:]}: {file.name} was replaced")
    case.expect(link.is_symlink(), "the link was replaced")
    case.expect(temporary_files(case.drawings) == [], f"left: {temporary_files(case.drawings)}")


def two_saves_of_one_file():
    """Each round, two runs start at once, each drawing many circles at its own x, and replace one file."""
    case = Case("two_saves_of_one_file")
    target = case.drawings / "同一.dxf"
    for round in range(20):
        make_drawing(target)
        runs = {x: case.start(["CIRCLE", f"{x},0", "0.5"] * 300 + ["SAVEAS", str(target), "@msgbox yes"],
                              name=f"run{x}") for x in (1, 2)}
        said = {x: run.communicate(timeout=120) for x, run in runs.items()}
        for x, run in runs.items():
            out = said[x][0].decode("utf-8", "replace")
            case.expect(run.returncode == 0 and f"已保存 {target}" in out,
                        f"round {round}: run {x} ended with {run.returncode}: {out[-300:]}")
        held = circles(target)
        case.expect(held in ([1] * 300, [2] * 300), f"round {round}: the file holds {held and sorted(set(held))}")
        case.expect(temporary_files(case.drawings) == [], f"round {round}: left {temporary_files(case.drawings)}")


def wait_for_prompt(run):
    """Reads what the run prints until it asks for a command: it has read its drawing then."""
    seen = b""
    while "命令:".encode() not in seen and select.select([run.stdout], [], [], 60)[0]:
        chunk = os.read(run.stdout.fileno(), 4096)
        if not chunk:
            break
        seen += chunk
    return seen.decode("utf-8", "replace")


CHANGED = "在打开或上次保存之后已被其他程序改动"


def two_sessions_save_one_drawing():
    """Two sessions open one large drawing, each draws a circle at its own x, and both QSAVE at once, round after
    round: a session that ends with 0 has its circle in the file, whole; the other finds the file changed by the
    first and refuses (status 1, its line)."""
    case = Case("two_sessions_save_one_drawing")
    drawing = make_drawing(case.drawings / "大图.dxf", lines=30000)
    original = drawing.read_bytes()
    for round in range(5):
        drawing.write_bytes(original)
        runs = {x: case.start("-", drawing, name=f"run{x}") for x in (1, 2)}
        for run in runs.values():
            wait_for_prompt(run)
        for x, run in runs.items():
            run.stdin.write(f"CIRCLE\n{x},0\n0.5\nQSAVE\n".encode())
            run.stdin.flush()
        ended = {x: run.communicate(timeout=300) for x, run in runs.items()}
        held = circles(drawing)
        for x, run in runs.items():
            err = ended[x][1].decode("utf-8", "replace")
            refused = run.returncode == 1 and f"未保存 {drawing}: 文件{CHANGED}。" in err
            case.expect(run.returncode == 0 and held and x in held or refused,
                        f"round {round}: run {x} ended with {run.returncode}, the file holds {held}: {err[-300:]}")
        case.expect(held in ([1], [2]) and lines(drawing) == 30000, f"round {round}: the file holds {held}")


def another_session_saved_first():
    """Session B opens the drawing; session A opens it too, draws a circle and saves; then B draws a line and saves."""
    case = Case("another_session_saved_first")
    drawing = make_drawing(case.drawings / "场地.dxf")
    a_saved, b_saved = ([5], 1), ([], 2)
    refused = f"korvelcad: 未保存 {drawing}: 文件{CHANGED}。"
    # (what B types after its line, B's options, B's exit status and what it says, what the file holds: circles, lines)
    rows = [(["QSAVE"], [], 1, refused, a_saved),
            (["QSAVE", "@msgbox no"], [], 1, refused, a_saved),
            (["QUIT", "@msgbox yes"], [], 1, refused, a_saved),
            (["QSAVE", "@msgbox yes"], [], 0, "", b_saved),
            ([], ["--save", str(drawing)], 1, f"cannot save {drawing}: the file changed on disk", a_saved)]
    for typed, args, status, says, holds in rows:
        make_drawing(drawing)
        b = case.start("-", drawing, args, name="b")
        printed = wait_for_prompt(b)
        case.run(DRAW + ["QSAVE"], drawing)
        case.expect(case.done.returncode == 0, f"{typed}: session A ended with {case.done.returncode}")
        out, err = b.communicate("\n".join(["LINE", "0,0", "0,10", ""] + typed + [""]).encode(), timeout=120)
        printed += out.decode("utf-8", "replace")
        err = err.decode("utf-8", "replace")
        case.expect(b.returncode == status, f"{typed} {args}: session B ended with {b.returncode}: {err}\n{printed}")
        case.expect((circles(drawing), lines(drawing)) == holds, f"{typed} {args}: the file holds "
                                                                  f"{(circles(drawing), lines(drawing))}")
        case.expect(says in err, f"{typed} {args}: stderr says {err!r}")
        if typed:
            case.expect(f"[message box] KORVEL (warning): {drawing} {CHANGED}。要替换它吗? [yes/no]" in printed,
                        f"{typed}: B was not asked:\n{printed}")


def another_session_saved_first_at_a_terminal():
    """As above, session B at a terminal: asked, "n" keeps A's drawing and the session goes on; a failed save only
    says so; "y" saves B's drawing."""
    case = Case("another_session_saved_first_at_a_terminal")
    drawing = make_drawing(case.drawings / "场地.dxf")
    pid, terminal = pty.fork()
    if pid == 0:
        os.chdir(case.here)
        os.execve(korvelcad, case.command("-", drawing)[:-2], dict(os.environ, LANG="C.UTF-8", TERM="xterm"))
    expect = Screen(terminal, "korvelcad").expect

    def send(keys):
        os.write(terminal, keys.encode("utf-8"))

    expect(r"命令: ")
    case.run(DRAW + ["QSAVE"], drawing)
    send("LINE\r0,0\r0,10\r\r")
    expect(r"\[场地\.dxf\*\] 命令: ")
    send("QSAVE\r")
    expect(re.escape(f"{drawing} {CHANGED}。要替换它吗? [yes/no]"))
    send("n\r")
    expect(re.escape(f"未保存 {drawing}: 文件{CHANGED}。"))
    expect(r"\[场地\.dxf\*\] 命令: ")
    case.expect(circles(drawing) == [5], f"after no, the file holds {circles(drawing)}")
    send("SAVEAS\r/proc/不能.dxf\r")
    expect(r"无法保存 /proc/不能\.dxf")
    expect(r"\[场地\.dxf\*\] 命令: ")
    send("OPEN\rn\r不存在.dxf\r")
    expect(r"无法打开 不存在\.dxf: 文件不存在。")
    expect(r"\[场地\.dxf\*\] 命令: ")
    send("QSAVE\r")
    expect(r"\[yes/no\]")
    send("y\r")
    expect(r"已保存 ")
    expect(r"\[场地\.dxf\] 命令: ")
    send("QUIT\r")
    _, status = os.waitpid(pid, 0)
    case.expect(os.waitstatus_to_exitcode(status) == 0, f"korvelcad ended with {status}")
    case.expect((circles(drawing), lines(drawing)) == ([], 2), f"after yes, the file holds {circles(drawing)}")


def save_option_read_only():
    case = Case("save_option_read_only")
    drawing = make_drawing(case.drawings / "只读.dxf")
    before = drawing.read_bytes()
    drawing.chmod(0o444)
    done = case.run(DRAW, args=["--save", str(drawing)])
    case.expect(done.returncode == 1, f"korvelcad ended with {done.returncode}")
    case.expect(f"cannot save {drawing}: the drawing file or its folder is read-only" in done.stderr,
                f"stderr says {done.stderr!r}")
    case.expect(drawing.read_bytes() == before and mode(drawing) == 0o444, "the file was changed")


def picture_over_the_drawing():
    """A picture is never written over a drawing. --svg named as a drawing file is (".dxf" or ".dwg", in any case) is
    refused before anything runs, as wrong options are: status 2 and one line, the file as it was, nothing saved.
    --svg naming the drawing read, or the file --save writes, by any name that leads to its file, is refused so too. A
    name in another case is another file. --save naming the drawing read saves it. A picture named as the file of the
    drawing the run ends with (a script's OPEN, or SAVEAS), or of one a save of the run wrote (SAVEAS or QSAVE, then
    NEW or OPEN), is refused at the end with its line and status 1, the drawing kept: --save, given, saves."""
    case = Case("picture_over_the_drawing")
    drawing = make_drawing(case.drawings / "site.dxf")
    (case.drawings / "link.svg").symlink_to("site.dxf")
    os.link(drawing, case.drawings / "hard.svg")
    os.link(drawing, case.drawings / "hard.dxf")
    other = make_drawing(case.drawings / "other.dxf", lines=2)
    out = case.drawings / "out.dxf"
    (case.drawings / "out-link.svg").symlink_to("out.dxf")
    before, other_before = drawing.read_bytes(), other.read_bytes()
    # (the drawing named, the picture named as a drawing file)
    rows = [(drawing, drawing), (drawing, other), (None, case.drawings / "新.DXF"), (drawing, case.drawings / "plan.Dwg"),
            (None, case.here / ".." / "图纸" / "hard.dxf")]
    for opened, picture in rows:
        what = f"{opened and opened.name} --save {out} --svg {picture}"
        done = case.run(DRAW, opened, args=["--save", str(out), "--svg", str(picture)])
        case.expect(done.returncode == 2 and done.stdout == "" and
                    done.stderr == f"korvelcad: --svg names a drawing file: {picture}\n",
                    f"{what}: ended with {done.returncode}, stderr {done.stderr!r}")
        case.expect(drawing.read_bytes() == before and other.read_bytes() == other_before and not out.exists() and
                    not (case.drawings / "新.DXF").exists() and not (case.drawings / "plan.Dwg").exists(),
                    f"{what}: a file was written")
    read, saved = "the drawing read", "the drawing --save writes"
    # (the drawing named, --save's file or None, the picture named, which drawing's file the picture names)
    rows = [(drawing, None, case.drawings / "link.svg", read), (drawing, None, case.drawings / "hard.svg", read),
            (drawing, None, case.here / ".." / "图纸" / "link.svg", read),
            (case.drawings / "SITE.DWG", None, case.drawings / "link.svg", read),
            (None, out, case.drawings / "out-link.svg", saved),
            (None, out, case.here / ".." / "图纸" / "out-link.svg", saved),
            (None, out.with_suffix(".dwg"), case.drawings / "out-link.svg", saved),
            (None, case.drawings / "hard.dxf", case.drawings / "link.svg", saved)]
    for opened, save, picture, which in rows:
        drawing.write_bytes(before)
        what = f"{opened and opened.name} --save {save} --svg {picture}"
        done = case.run(DRAW, opened, args=(["--save", str(save)] if save else []) + ["--svg", str(picture)])
        case.expect(done.returncode == 2 and done.stdout == "" and
                    done.stderr == f"korvelcad: --svg names {which}: {picture}\n",
                    f"{what}: ended with {done.returncode}, stderr {done.stderr!r}")
        case.expect(drawing.read_bytes() == before and not out.exists(), f"{what}: a file was written")
    drawing.write_bytes(before)
    done = case.run(DRAW, drawing, args=["--save", str(drawing)])
    case.expect(done.returncode == 0 and circles(drawing) == [5], f"--save the drawing read: ended with "
                                                                   f"{done.returncode}, it holds {circles(drawing)}")
    drawing.write_bytes(before)
    upper = case.drawings / "OUT-LINK.svg"
    done = case.run(DRAW, args=["--save", str(out), "--svg", str(upper)])
    case.expect(done.returncode == 0 and circles(out) == [5] and "<svg" in upper.read_text(encoding="utf-8"),
                f"--save out.dxf --svg OUT-LINK.svg: ended with {done.returncode}, out.dxf holds {circles(out)}")
    out.unlink()
    link = case.drawings / "链接.svg"
    link.symlink_to(other.name)
    opened_at_end, saved_in_run = "the drawing open when the run ends", "a drawing saved in this run"
    # (what the script types before drawing a circle, --save's file or None, the picture named, which drawing's file
    # it names, what other.dxf and --save's file hold after: circles and lines)
    ends = [(["OPEN", str(other)], None, link, opened_at_end, ([], 2), None),
            (["OPEN", str(other)], out, link, opened_at_end, ([], 2), ([5], 2)),
            (["SAVEAS", str(other), "@msgbox yes"], None, link, opened_at_end, ([], 1), None),
            (["SAVEAS", str(other), "@msgbox yes", "NEW"], None, link, saved_in_run, ([], 1), None),
            (["SAVEAS", str(other), "@msgbox yes", "NEW"], out, case.here / ".." / "图纸" / "链接.svg", saved_in_run,
             ([], 1), ([5], 0)),
            (["OPEN", str(other), "QSAVE", "OPEN", str(drawing)], None, link, saved_in_run, ([], 2), None)]
    for typed, save, picture, which, holds, save_holds in ends:
        make_drawing(other, lines=2)
        what = f"{typed} --save {save} --svg {picture}"
        done = case.run(typed + DRAW, drawing, args=(["--save", str(save)] if save else []) + ["--svg", str(picture)])
        case.expect(done.returncode == 1 and done.stderr == f"korvelcad: cannot write {picture}: it is the file of "
                                                            f"{which}\n",
                    f"{what}: ended with {done.returncode}, stderr {done.stderr!r}")
        case.expect((circles(other), lines(other)) == holds, f"{what}: other.dxf holds {circles(other)}")
        case.expect(save is None or (circles(save), lines(save)) == save_holds,
                    f"{what}: --save holds {save and (circles(save), lines(save))}")
    case.expect(drawing.read_bytes() == before, "the drawing read was changed")


def standard_input(redirection):
    """A prefix that runs korvelcad through a shell with its standard input redirected so."""
    return ["sh", "-c", f'exec "$@" {redirection}', "sh"]


FOLDER_IN, WRITE_ONLY, CLOSED = standard_input("< ."), standard_input("0>/dev/null"), standard_input("<&-")


def script_not_a_file():
    """Without --script, standard input that is closed or open for writing only (as nohup leaves it started at a
    terminal) is no script: the run does what its options ask; open for reading and writing, it is the script. Named
    as the script, standard input closed or open for writing only is refused, as is a folder as standard input with
    --script or without."""
    case = Case("script_not_a_file")
    saved = case.drawings / "保存.dxf"
    unreadable = case.folder / "不可读.scr"
    unreadable.write_text("\n".join(DRAW) + "\n", encoding="utf-8")
    unreadable.chmod(0)
    # (the script named, what korvelcad is run through: as the file's owner, since root reads the unreadable file; a
    # shell giving it a folder, nothing or a file open for writing only as standard input)
    rows = [(case.folder, AS_OWNER), (unreadable, AS_OWNER),
            ("-", FOLDER_IN), ("-", CLOSED), ("-", WRITE_ONLY), (None, FOLDER_IN)]
    for script, prefix in rows:
        done = case.run(script and str(script), args=["--save", str(saved)], prefix=prefix)
        case.expect(done.returncode == 1 and done.stderr == f"korvelcad: cannot read script {script or '-'}\n",
                    f"{script} {prefix}: ended with {done.returncode}, stderr {done.stderr!r}")
        case.expect(done.stdout == "" and not saved.exists(), f"{script} {prefix}: the run went on")
    drawing, picture = make_drawing(case.drawings / "a.dxf"), case.drawings / "a.svg"
    script = case.folder / "s.scr"
    script.write_text("\n".join(DRAW) + "\n", encoding="utf-8")
    # (the script named, or None; what korvelcad is run through: a shell giving it standard input closed, open for
    # writing only, or the script open for reading and writing; what a pipe gives it; the circles the drawing holds)
    rows = [(None, WRITE_ONLY, None, []), (None, CLOSED, None, []), (None, standard_input(f'0<>"{script}"'), None, [5]),
            ("/dev/stdin", (), "\n".join(DRAW) + "\n", [5])]
    for named, prefix, piped, held in rows:
        saved.unlink(missing_ok=True)
        picture.unlink(missing_ok=True)
        done = case.run(named, drawing, args=["--save", str(saved), "--svg", str(picture)], prefix=prefix, input=piped)
        case.expect(done.returncode == 0 and circles(saved) == held and picture.exists() and
                    "<svg" in picture.read_text(encoding="utf-8"),
                    f"{named} {prefix}: ended with {done.returncode}, stderr {done.stderr!r}, the drawing holds "
                    f"{circles(saved)}, the picture {'written' if picture.exists() else 'not written'}")
    case.nothing_in_working_folder()


PART = ["PARKSAVE", "@click 244", "0,0", "10,10"]
STYLE = ["DRAWTINGBU", "@click 246", "-19,0", "", "-20,0"]
OPEN_DRAWING = "it is the file of the drawing open in this session"


def content(path):
    """The file's bytes; None when there is no such file (nor can be: a name too long)."""
    try:
        return path.read_bytes() if path.is_file() else None
    except OSError:
        return None


def part(name):
    """PARKSAVE of the window (0,0)-(10,10) to the drawing `name` (without its extension)."""
    return PART[:1] + [f"@set 242 {name}"] + PART[1:]


def sheet(path):
    """The plan-layout sheet (制作图则) of the window (-2,-2)-(12,12), saved as `path` (its name without the extension,
    typed with a backslash before it as the dialog asks)."""
    folder, name = path.parent, path.name
    return ["LEGALDRAWROLE", "-2,-2", "12,12", "-1,-1", "11,-1", "11,11", "-1,11", "C", f"@set 222 {folder}\\{name}",
            "@click 1"]


SLIDE_COMMANDS = ("MSLIDE", "SAVEVIEWWINDOW")


def written_by_commands():
    """Drawings and slides that commands write beside the drawing open, with the modules loaded: PARKSAVE's part and
    a stepping-stone style (汀步, 创建样式) keep the file they replace as its backup, its name with ".bak" for its
    extension, byte for byte; QSAVE keeps none; a part written through a link to a drawing on another file system
    keeps it beside the link. A part is never written over the drawing open, named as it is, in another case or
    through a link, nor is its backup (PARKSAVE and the plan-layout sheet with NAME.bak open): refused with a line
    naming the file, then what the command says. Nor is MSLIDE's slide, named as the drawing (".dwg" or ".dxf"), in
    another case or through a link; a slide named ".dwg" is a file of that name, not the drawing beside it. A drawing
    or a slide a command cannot write (a part into a folder it may not write, a style into a read-only library or
    where a folder has its name, MSLIDE into a missing folder, under a name too long or under a folder's name, its
    separator last, SAVEVIEWWINDOW's slide where the install's Temp folder is a file) is said on a line with the file
    and the reason. In a script each of these ends the run with status 1: the circle after it is not drawn, --save
    writes nothing, the drawing open and the file named stay as they were."""
    case = Case("written_by_commands")
    session = Session([None, korvelcad, image, case.folder / "会话"])
    drawing = make_drawing(case.drawings / "site.dxf")
    doc = ezdxf.readfile(drawing)
    for centre in ((5, 5), (-20, 0)):
        doc.modelspace().add_circle(centre, 1)
    doc.saveas(drawing)
    (case.drawings / "link.dxf").symlink_to("site.dxf")
    other = make_drawing(case.drawings / "other.dxf", lines=2)
    before = other.read_bytes()
    case.done = session.launch("part", part(case.drawings / "other") + DRAW + ["QSAVE"], drawing)
    case.expect(case.done.returncode == 0, f"PARKSAVE over other.dxf: ended with {case.done.returncode}")
    case.expect(circles(other) == [5] and content(case.drawings / "other.bak") == before,
                f"PARKSAVE over other.dxf: it holds {circles(other)}, other.bak not the drawing it replaced")
    elsewhere = written_through_a_link_to_another_file_system(case, session, drawing)
    site = drawing.read_bytes()
    styles = session.install / "应用图库" / "汀步"
    shipped = (image / "应用图库" / "汀步" / "墩式汀步石1.dxf").read_bytes()
    case.done = session.launch("style", STYLE + ["墩式汀步石1", "@msgbox ok", "@click 2"], drawing)
    case.expect(case.done.returncode == 0 and circles(styles / "墩式汀步石1.dxf") == [-20],
                f"the style: ended with {case.done.returncode}, holds {circles(styles / '墩式汀步石1.dxf')}")
    case.expect(content(styles / "墩式汀步石1.bak") == shipped, "the shipped style 墩式汀步石1 kept no backup")

    locked, views = case.drawings / "只读", case.drawings / "views"
    locked.mkdir()
    views.mkdir()
    (session.install / "Temp").write_text("a file where the slides' folder goes", encoding="utf-8")
    (styles / "墩式汀步石2.dxf").mkdir()
    parts, sheets = make_drawing(case.drawings / "part.dxf", lines=3), make_drawing(case.drawings / "图则.dxf", lines=3)
    backup = "its backup {}: " + OPEN_DRAWING
    long = "景" * 100
    # (the drawing open, what is typed before the circle, the file named (as the line names it), why it is not written,
    # the line the command prints after, the folder read-only while it runs)
    rows = [(drawing, part(case.drawings / "site"), drawing, OPEN_DRAWING, "命令失败!", None),
            (drawing, part(case.drawings / "SITE"), case.drawings / "SITE.dxf", OPEN_DRAWING, "命令失败!", None),
            (drawing, part(case.drawings / "link"), case.drawings / "link.dxf", OPEN_DRAWING, "命令失败!", None),
            (parts.with_suffix(".bak"), part(case.drawings / "part"), parts,
             backup.format(parts.with_suffix(".bak")), "命令失败!", None),
            (sheets.with_suffix(".bak"), sheet(case.drawings / "图则"), sheets,
             backup.format(sheets.with_suffix(".bak")), f"无法保存文件: {case.drawings}\\图则.dwg", None),
            (drawing, ["MSLIDE", str(case.drawings / "site.dwg")], case.drawings / "site.dwg", OPEN_DRAWING, "", None),
            (drawing, ["MSLIDE", str(drawing)], drawing, OPEN_DRAWING, "", None),
            (drawing, ["MSLIDE", str(case.drawings / "SITE.DXF")], drawing, OPEN_DRAWING, "", None),
            (drawing, ["MSLIDE", str(case.drawings / "link.dxf")], case.drawings / "link.dxf", OPEN_DRAWING, "", None),
            (drawing, part(locked / "part"), locked / "part.dxf", "read-only", "命令失败!", locked),
            (drawing, STYLE + ["墩式汀步石3", "@click 2"], styles / "墩式汀步石3.dxf", "read-only", "", styles),
            (drawing, STYLE + ["墩式汀步石2", "@click 2"], styles / "墩式汀步石2.dxf", "folder", "", None),
            (drawing, ["MSLIDE", str(case.drawings / "无" / "view")], case.drawings / "无" / "view.sld", "no folder", "",
             None),
            (drawing, ["MSLIDE", f"{views}/"], f"{views}/", "names a folder", "", None),
            (drawing, ["MSLIDE", str(case.drawings / long)], case.drawings / f"{long}.sld", "File name too long", "",
             None),
            (drawing, ["SAVEVIEWWINDOW", ""], session.install / "Temp" / "site" / "视窗1.sld", "no folder", "", None)]
    for opened, script, file, why, after, read_only in rows:
        opened.write_bytes(site)
        held = content(Path(file))
        (session.folder / "cannot_write.dxf").unlink(missing_ok=True)
        what = f"{opened.name}: {script[0]} {file}"
        if read_only:
            read_only.chmod(0o555)
        try:
            case.done = session.launch("cannot_write", script + DRAW, opened, prefix=AS_OWNER)
        finally:
            if read_only:
                read_only.chmod(0o755)
        line = f'无法写入{"幻灯片文件" if script[0] in SLIDE_COMMANDS else "图形文件"} "{file}": '
        said = re.search(re.escape(line) + r"(.*)\n" + re.escape(after), case.done.stdout)
        case.expect(case.done.returncode == 1 and said and why in said.group(1),
                    f"{what}: ended with {case.done.returncode}, no {line!r} with {why!r} then {after!r}")
        case.expect(f"korvelcad: {line}" in case.done.stderr, f"{what}: stderr says {case.done.stderr!r}")
        case.expect("圆心" not in case.done.stdout and not (session.folder / "cannot_write.dxf").exists(),
                    f"{what}: the run went on")
        case.expect(opened.read_bytes() == site and content(Path(file)) == held,
                    f"{what}: the drawing open or the file named was changed")
    slide, beside = case.drawings / "other.dwg", other.read_bytes()
    case.done = session.launch("slide", ["MSLIDE", str(slide)], drawing)
    case.expect(case.done.returncode == 0 and (content(slide) or b"").startswith(b"AutoCAD Slide") and
                other.read_bytes() == beside,
                f"MSLIDE other.dwg: ended with {case.done.returncode}, other.dwg not a slide or other.dxf changed")
    held = sorted(p.name for p in case.drawings.iterdir())
    case.expect(held == sorted(["site.dxf", "link.dxf", "other.dxf", "other.bak", "other.dwg", "part.dxf", "part.bak",
                                "图则.dxf", "图则.bak", "图则block.dxf", "只读", "views"] + elsewhere),
                f"the drawings: {held}")
    case.expect(not any(locked.iterdir()), f"written into the read-only folder: {list(locked.iterdir())}")
    case.expect(not any(views.iterdir()), f"written into the folder named: {list(views.iterdir())}")
    case.expect(not (styles / "墩式汀步石3.dxf").exists(), "a style was written into the read-only library")


def written_through_a_link_to_another_file_system(case, session, drawing):
    """PARKSAVE's part written through a link to a drawing on another file system (a tmpfs mounted where the system
    lets a user mount one) keeps the file it replaces beside the link, where its copy is made: a copy made beside the
    file could not be renamed across. The names it leaves beside the drawing, or none when it cannot run here."""
    mount = case.folder / "另一文件系统"
    mount.mkdir()
    old = make_drawing(case.folder / "旧.dxf", lines=2)
    prefix = own_file_system(mount, "1m", f'cp "$1/../{old.name}" "$1/part.dxf"')
    if not prefix:
        print("written through a link to another file system: skipped, no file system can be mounted here")
        return []
    link = case.drawings / "远.dxf"
    link.symlink_to(mount / "part.dxf")
    case.done = session.launch("elsewhere", part(case.drawings / "远"), drawing, prefix=prefix)
    case.expect(case.done.returncode == 0 and link.is_symlink() and content(link.with_suffix(".bak")) == old.read_bytes(),
                f"PARKSAVE through a link to another file system: ended with {case.done.returncode}, "
                f"远.bak not the drawing it replaced")
    case.expect(temporary_files(case.drawings) == [], f"left: {temporary_files(case.drawings)}")
    return [link.name, link.with_suffix(".bak").name]


for check in (opened_elsewhere, failed_save_in_a_script, symbolic_link, new_file_permissions, private_file, hard_link,
              hard_link_killed_save, refused_in_a_script, names_in_another_case, left_by_a_killed_save,
              not_a_regular_file, long_names, two_saves_of_one_file, another_session_saved_first,
              two_sessions_save_one_drawing, save_option_read_only, picture_over_the_drawing, script_not_a_file,
              another_session_saved_first_at_a_terminal, written_by_commands):
    check()
if FAILED:
    sys.exit(1)
print("ok")
