"""korvelcad at a terminal in a GBK locale (zh_CN.GBK, the locale of many Chinese systems and remote terminals; made
here with localedef in the test's folder): its prompts, its messages and the echo of what is typed show in GBK, and
Chinese typed in GBK goes into the drawing as its characters (also when a character's two bytes come apart), and a
drawing whose file name a shell in that locale wrote in GBK opens with its name typed and saves into that file. A
script's file is UTF-8 whatever the locale, and what korvelcad prints into a pipe is UTF-8 as under any locale."""
import os
import subprocess
import sys
import time
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).parent.parent))
from terminal_screen import Screen, start

korvelcad, work = sys.argv[1], Path(sys.argv[2])
work.mkdir(parents=True, exist_ok=True)
for old in ("registry", "korvelcad_history", "typed.dxf", "script.dxf", "景观 总图.dxf"):
    (work / old).unlink(missing_ok=True)
TEXT = "景观 大道"
# A byte that does not decode, as a text keeps it (escaped, as messages show it).
LONE_BYTE = "\\xBE"
# A drawing named in GBK, as a shell under zh_CN.GBK names its files.
PLAN = work / os.fsdecode("景观 总图.dxf".encode("gbk"))


def failed(what):
    print(f"FAILED: {what}")
    sys.exit(1)


(work / "locales").mkdir(exist_ok=True)
subprocess.run(["localedef", "-i", "zh_CN", "-f", "GBK", str(work / "locales" / "zh_CN.GBK")], check=True,
               capture_output=True, timeout=120)
GBK = {"LOCPATH": str(work / "locales"), "LANG": "zh_CN.GBK", "LC_ALL": "zh_CN.GBK"}


def texts(path):
    return [e.dxf.text for e in ezdxf.readfile(path).modelspace().query("TEXT")]


def korvelcad_args(saved):
    return [korvelcad, "--no-modules", "--registry", str(work / "registry"), "--save", str(work / saved)]


pid, terminal = start(korvelcad_args("typed.dxf"), work, env=GBK)
screen = Screen(terminal, "korvelcad", "gbk")


def send(keys):
    os.write(terminal, keys.encode("gbk"))


screen.expect(r"\[Drawing1\.dwg\] 命令: ")
send("TEXT\r")
screen.expect(r"指定文字的起点: ")
send("0,0\r")
screen.expect(r"指定高度 <[0-9.]+>: ")
send("\r")
screen.expect(r"指定文字的旋转角度 <0>: ")
send("\r")
screen.expect(r"输入文字: ")
# The first character's two bytes come 0.4 s apart (a slow connection, a paste split in two): it is taken whole, not
# cut off by the pause.
first = TEXT[0].encode("gbk")
os.write(terminal, first[:1])
time.sleep(0.4)
os.write(terminal, first[1:])
send(TEXT[1:] + "\r")
screen.expect(TEXT)
screen.expect(r"\[Drawing1\.dwg\*\] 命令: ")
# A lone lead byte, which decodes to nothing, stays with the line it was typed in; the next line comes whole.
send("TEXT\r")
screen.expect(r"指定文字的起点: ")
send("0,10\r")
screen.expect(r"指定高度 <[0-9.]+>: ")
send("\r")
screen.expect(r"指定文字的旋转角度 <0>: ")
send("\r")
screen.expect(r"输入文字: ")
os.write(terminal, b"\xbe\r")
screen.expect(r"命令: ")
send("CIRCLE\r")
screen.expect(r"圆心")
send("0,0\r")
screen.expect(r"半径")
send("2\r")
screen.expect(r"命令: ")
# A message holding what was typed.
send("景观\r")
screen.expect(r"未知命令“景观”。按 F1 查看帮助。")
screen.expect(r"命令: ")
send("QUIT\r")
screen.expect(r"是否将改动保存到 Drawing1\.dwg\? \[yes/no/cancel\]")
send("n\r")
last = screen.rest()
_, status = os.waitpid(pid, 0)
if os.waitstatus_to_exitcode(status) != 0:
    failed(f"korvelcad ended with {os.waitstatus_to_exitcode(status)}; it printed last:\n{last}")
if texts(work / "typed.dxf") != [TEXT, LONE_BYTE]:
    failed(f"the drawing holds {texts(work / 'typed.dxf')}, not {[TEXT, LONE_BYTE]}")
if [e.dxf.radius for e in ezdxf.readfile(work / "typed.dxf").modelspace().query("CIRCLE")] != [2]:
    failed("the circle typed after the lone byte is not drawn")

# The GBK-named drawing opened by its name typed at the terminal, a circle drawn and saved into it.
doc = ezdxf.new()
doc.saveas(PLAN)
pid, terminal = start([korvelcad, "--no-modules", "--registry", str(work / "registry")], work, env=GBK)
screen = Screen(terminal, "korvelcad", "gbk")
screen.expect(r"命令: ")
send("OPEN\r")
screen.expect(r"输入要打开的图形文件名: ")
send("景观 总图.dxf\r")
screen.expect(r"命令: ")
send("CIRCLE\r")
screen.expect(r"圆心")
send("0,0\r")
screen.expect(r"半径")
send("1\r")
screen.expect(r"命令: ")
send("QSAVE\r")
saved = screen.expect(r"命令: ")
send("QUIT\r")
last = screen.rest()
_, status = os.waitpid(pid, 0)
if os.waitstatus_to_exitcode(status) != 0:
    failed(f"after OPEN of the GBK name korvelcad ended with {os.waitstatus_to_exitcode(status)}:\n{saved}{last}")
if [e.dxf.radius for e in ezdxf.readfile(PLAN).modelspace().query("CIRCLE")] != [1]:
    failed(f"the GBK-named drawing does not hold the circle; korvelcad printed:\n{saved}")
if (work / "景观 总图.dxf").exists():
    failed("a drawing named in UTF-8 was made beside the GBK-named one")

script = work / "text.scr"
script.write_text(f"TEXT\n0,0\n\n\n{TEXT}\n", encoding="utf-8")
done = subprocess.run([*korvelcad_args("script.dxf"), "--script", str(script)], cwd=work, capture_output=True,
                      env={**os.environ, **GBK}, timeout=60)
if done.returncode != 0:
    failed(f"the script ended with {done.returncode}: {done.stderr!r}")
try:
    printed = done.stdout.decode("utf-8")
except UnicodeDecodeError as bad:
    failed(f"korvelcad printed into a pipe bytes that are not UTF-8: {bad}")
if "输入文字: " + TEXT not in printed:
    failed(f"the script's text is not echoed in:\n{printed}")
if texts(work / "script.dxf") != [TEXT]:
    failed(f"the script's drawing holds {texts(work / 'script.dxf')}, not {[TEXT]}")
print("ok")
