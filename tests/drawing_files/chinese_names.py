"""Chinese names with blanks wherever a user gives one, under the C locale and under C.UTF-8:
- korvelcad started from an install folder whose path holds them loads every module (COMMANDS lists what it lists
  from a plain install folder), reads the start-up list Support/acad.rx (the menu bar module's KORVELMENU) and the
  alias file Arx/acad.pgp from there, and hatches with a pattern of its 填充图案 (drawn into the picture too);
- every file command on drawings so named, opened from a folder that is not the working folder: QSAVE saves the
  drawing korvelcad started with, SAVEAS and SAVE write another name, NEW's drawing is saved under a name asked
  for, OPEN opens one, and QUIT -> 是 saves it; each save says "已保存" with the file's path and no command fails.

Run as `python3 chinese_names.py KORVELCAD INSTALL_IMAGE RUN_FOLDER`."""
import os
import re
import subprocess
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402

korvelcad, image, run_folder = sys.argv[1], sys.argv[2], Path(sys.argv[3])
plain = Session([sys.argv[0], korvelcad, image, str(run_folder / "plain")])
chinese = Session([sys.argv[0], korvelcad, image, str(run_folder / "园林 软件")])
(chinese.install / "Arx").mkdir(exist_ok=True)
(chinese.install / "Arx" / "acad.pgp").write_bytes("; 命令别名\nYQ,      *CIRCLE\n".encode("gbk"))


def korvelcad_run(session, script, folder, drawing=None, lang="C.UTF-8", svg=None):
    """Runs the script in the session's install folder with the working folder `folder`, under the locale LANG."""
    folder.mkdir(parents=True, exist_ok=True)
    path = folder / "运行 脚本.scr"
    path.write_text("\n".join(script) + "\n", encoding="utf-8")
    env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k != "LANGUAGE"}
    env["LANG"] = lang
    args = [korvelcad] + ([str(drawing)] if drawing else []) + [
        "--script", str(path), "--install", str(session.install), "--registry", str(session.registry)]
    done = subprocess.run(args + (["--svg", str(svg)] if svg else []), cwd=folder, env=env, capture_output=True,
                          text=True, encoding="utf-8", errors="replace", timeout=300)
    (folder / "运行 输出.out").write_text(done.stdout + done.stderr, encoding="utf-8")
    expect(done.returncode == 0, f"korvelcad ended with {done.returncode} under LANG={lang}: {done.stderr.strip()}\n"
                                 f"{done.stdout[-3000:]}")
    for word in ("失败", "rejected", "未知命令", "无法"):
        expect(word not in done.stdout, f"LANG={lang}: korvelcad printed {word!r}:\n{done.stdout[-3000:]}")
    return done.stdout


def command_list(out):
    """The lines COMMANDS printed."""
    listed = re.search(r"命令: COMMANDS\n(.*?)\n命令: ", out, re.S)
    expect(listed is not None, f"COMMANDS printed no list:\n{out[-3000:]}")
    return listed.group(1).splitlines()


def circles(path):
    return sorted(round(e.dxf.center.x, 6) for e in ezdxf.readfile(path).modelspace().query("CIRCLE"))


plain_commands = command_list(korvelcad_run(plain, ["COMMANDS"], plain.folder / "work"))
expect(any(line.startswith("KORVELMENU ") for line in plain_commands), "the plain install lists no KORVELMENU")

for lang in ("C", "C.UTF-8"):
    base = chinese.folder / lang
    drawings = base / "图纸 一"
    started, second, third = drawings / "总 平面.dxf", drawings / "方案 二.dxf", drawings / "新 图.dxf"
    drawings.mkdir(parents=True)
    doc = ezdxf.new("R2013")
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.saveas(started)
    script = ["COMMANDS",
              # The alias of the install folder's acad.pgp.
              "YQ", "0,0", "5",
              "PLINE", "0,-30", "20,-30", "20,-10", "0,-10", "C",
              "HATCH", "仓储", "10", "0", "20,-20", "",
              "QSAVE",
              "SAVEAS", str(drawings / "方案 二"),
              "CIRCLE", "10,0", "2",
              "SAVE",
              "NEW",
              "CIRCLE", "30,0", "1",
              "QSAVE", str(drawings / "新 图"),
              "OPEN", str(started),
              "CIRCLE", "40,0", "1",
              "QUIT", "@msgbox yes"]
    picture = drawings / "图 片.svg"
    out = korvelcad_run(chinese, script, base / "别处", started, lang, picture)
    expect(command_list(out) == plain_commands, f"LANG={lang}: the commands listed differ from a plain install's")
    for path, times in ((started, 2), (second, 2), (third, 1)):
        expect(out.count(f"已保存 {path}\n") == times, f"LANG={lang}: '已保存 {path}' not printed {times} times")
    expect(circles(started) == [0, 40], f"LANG={lang}: {started.name} holds the circles {circles(started)}")
    expect(circles(second) == [0, 10], f"LANG={lang}: {second.name} holds the circles {circles(second)}")
    expect(circles(third) == [30], f"LANG={lang}: {third.name} holds the circles {circles(third)}")
    hatches = [h.dxf.pattern_name for h in ezdxf.readfile(started).modelspace().query("HATCH")]
    expect(hatches == ["仓储"], f"LANG={lang}: the hatches saved are {hatches}")
    expect(picture.stat().st_size > 0, f"LANG={lang}: no picture")
    expect(not any((base / "别处").glob("*.dxf")), f"LANG={lang}: a drawing was saved in the working folder")
print("ok")
