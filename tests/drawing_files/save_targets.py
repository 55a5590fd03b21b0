"""Saving keeps what the user set on the file saved. Each case opens a drawing (a line) from a folder that is not
the working folder, draws a circle and saves, and the files are checked from outside:
- QSAVE writes the file the drawing was opened from, not a file of its name in the working folder;
- a read-only file is refused with a line that says so, and stays as it was (content and permissions);
- a symbolic link is written through to its file and stays a link; a 0600 file stays 0600;
- a hard-linked file stays one file: its other name sees the drawing saved;
- a name ending in a folder separator, or a folder's name, is refused by SAVEAS and OPEN, and no hidden ".dxf" is
  made in the folder;
- a temporary file a killed save left beside the drawing is gone after the next save;
- OPEN of a file that is not there says it does not exist; --save onto a read-only file fails the run.

Run as `python3 save_targets.py KORVELCAD RUN_FOLDER`."""
import os
import shutil
import stat
import subprocess
import sys
from pathlib import Path

import ezdxf

korvelcad, work = sys.argv[1], Path(sys.argv[2])
shutil.rmtree(work, ignore_errors=True)
FAILED = []


def make_drawing(path):
    """A drawing of one line, as another program saved it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    doc = ezdxf.new("R2013")
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.saveas(path)
    return path


def circles(path):
    """The centres' x of the drawing's circles; None when it is not a drawing ezdxf reads."""
    try:
        return sorted(round(e.dxf.center.x, 6) for e in ezdxf.readfile(path).modelspace().query("CIRCLE"))
    except (OSError, ezdxf.DXFError):
        return None


def mode(path):
    return stat.S_IMODE(os.lstat(path).st_mode)


class Case:
    """A case's folder (its drawings in 图纸, the working folder 当前 beside it) and its korvelcad run."""

    def __init__(self, name):
        self.name = name
        self.folder = work / name
        self.drawings = self.folder / "图纸"
        self.here = self.folder / "当前"
        self.drawings.mkdir(parents=True)
        self.here.mkdir()

    def run(self, script, drawing=None, args=()):
        path = self.folder / "run.scr"
        path.write_text("\n".join(script) + "\n", encoding="utf-8")
        command = [korvelcad] + ([str(drawing)] if drawing else []) + [
            "--no-modules", "--registry", str(self.folder / "registry"), "--install", str(self.folder / "install"),
            "--script", str(path)] + list(args)
        self.done = subprocess.run(command, cwd=self.here, capture_output=True, text=True, encoding="utf-8",
                                   errors="replace", timeout=120)
        (self.folder / "run.out").write_text(self.done.stdout, encoding="utf-8")
        return self.done

    def expect(self, condition, what):
        if not condition:
            FAILED.append(f"{self.name}: {what}\n--- printed ---\n{self.done.stdout[-2000:]}{self.done.stderr[-1000:]}")

    def printed(self, line):
        self.expect(line in self.done.stdout, f"{line!r} not printed")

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


def read_only():
    case = Case("read_only")
    drawing = make_drawing(case.drawings / "只读.dxf")
    other = make_drawing(case.drawings / "另一个.dxf")
    before = {path: path.read_bytes() for path in (drawing, other)}
    for path in before:
        path.chmod(0o444)
    case.run(DRAW + ["QSAVE", "SAVEAS", str(other), "@msgbox yes"], drawing)
    for path in before:
        case.expect(path.read_bytes() == before[path], f"{path.name} was changed")
        case.expect(mode(path) == 0o444, f"{path.name} is now {oct(mode(path))}")
        case.printed(f"无法保存 {path}: 文件或其所在的文件夹是只读的。")
    case.expect("已保存" not in case.done.stdout, "a save was reported")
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
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(circles(drawing) == [5], f"the drawing holds {circles(drawing)}")
    case.expect(circles(other) == [5], f"the other name holds {circles(other)}")
    case.expect(os.path.samefile(drawing, other), "the two names are two files now")
    case.expect(sorted(p.name for p in case.drawings.iterdir()) == ["乙.dxf", "甲.dxf"], "a temporary file was left")


def folder_name():
    case = Case("folder_name")
    plans, results = case.drawings / "方案", case.drawings / "成果.dxf"
    plans.mkdir()
    results.mkdir()
    # (typed, the name the refusal shows): a name ending in a separator, and a folder's name as a drawing's.
    names = [(f"{plans}/", f"{plans}/"), (f"{plans}\\", f"{plans}\\"), (f"{plans}新/", f"{plans}新/"),
             (str(results), str(results)), (str(results.with_suffix("")), str(results))]
    script = list(DRAW)
    for typed, _ in names:
        script += ["SAVEAS", typed]
    case.run(script + ["OPEN", "@msgbox no", str(results)])
    for _, shown in names:
        case.printed(f"“{shown}” 是文件夹名，不是图形文件名。")
    case.expect(case.done.stdout.count(f"“{results}” 是文件夹名") == 3, "OPEN of a folder is not refused so")
    case.expect(not any(plans.iterdir()) and not any(results.iterdir()), "a file was saved in a folder")
    case.expect(sorted(p.name for p in case.drawings.iterdir()) == ["成果.dxf", "方案"], "a file or folder was made")
    case.nothing_in_working_folder()


def left_by_a_killed_save():
    case = Case("left_by_a_killed_save")
    drawing = make_drawing(case.drawings / "图.dxf")
    left = case.drawings / "图.dxf.korvel-tmp"
    left.write_text("0\nSECTION\n2\nENTITIES\n0\nCIR", encoding="ascii")
    case.run(DRAW + ["QSAVE"], drawing)
    case.expect(circles(drawing) == [5], f"the drawing holds {circles(drawing)}")
    case.expect(not left.exists(), "the killed save's temporary file is still there")


def missing_file():
    case = Case("missing_file")
    case.run(["OPEN", "不存在.dxf"])
    case.printed("无法打开 不存在.dxf: 文件不存在。")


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


for check in (opened_elsewhere, read_only, symbolic_link, private_file, hard_link, folder_name, left_by_a_killed_save,
              missing_file, save_option_read_only):
    check()
if FAILED:
    print("\n\n".join(FAILED))
    sys.exit(1)
print("ok")
