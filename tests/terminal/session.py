"""A person at korvelcad on a terminal (a pseudo-terminal driven from here): draws, cancels a command with Esc (also
right after half of a character), one with Ctrl-C and one with Ctrl-D, walks the history with the arrow keys, asks for help with F1, types dialog actions
with no dialog open (refused, the session goes on), saves with QSAVE (which asks for a name, the drawing having
none), draws more and quits, first with Ctrl-D and taking back the quit, then with QUIT, losing the unsaved line.
The saved drawing holds the circle drawn before the save and not the line drawn after it. A second session opens it
and ends with Ctrl-D at once, nothing being unsaved."""
import os
import re
import sys
import time
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).parent.parent))
from terminal_screen import Screen, start as start_in_terminal

korvelcad, work = sys.argv[1], Path(sys.argv[2])
work.mkdir(parents=True, exist_ok=True)
drawing = work / "site.dxf"
for old in (drawing, work / "korvelcad_history", work / "registry"):
    old.unlink(missing_ok=True)


def start(*arguments):
    """korvelcad on a new pseudo-terminal: its process and the terminal's end kept here."""
    return start_in_terminal([korvelcad, "--no-modules", "--registry", str(work / "registry"),
                              "--install", str(work / "install"), *arguments], work)


def ended(pid):
    _, status = os.waitpid(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        print(f"FAILED: korvelcad ended with {status}")
        sys.exit(1)


pid, terminal = start()
expect = Screen(terminal, "korvelcad").expect


def send(keys):
    os.write(terminal, keys.encode("utf-8"))


expect(r"\[Drawing1\.dwg\] 命令: ")
send("CIRCLE\r")
expect(r"指定圆的圆心")
send("0,0\r")
expect(r"半径")
send("5\r")
# The drawing has a change not yet saved: the prompt says so.
expect(r"\[Drawing1\.dwg\*\] 命令: ")

# Esc alone cancels the running command; the prompt comes back.
send("LINE\r")
expect(r"指定第一个点: ")
send("\x1b")
expect(r"\*取消\*")
expect(r"\[Drawing1\.dwg\*\] 命令: ")
# The up arrow brings back the line typed before (LINE), not escape codes; Ctrl-C cancels that command.
send("\x1b[A\r")
expect(r"指定第一个点: ")
send("\x03")
expect(r"\*取消\*")
expect(r"命令: ")
# Ctrl-C at the empty command prompt only cancels; the session goes on.
send("\x03")
expect(r"\*取消\*")
expect(r"命令: ")

# Esc right after the first two of the three bytes of 景 cancels as well, and drops them: no text is drawn (the drawing
# saved below holds the circle alone), and the next command is read whole, not as keys pressed with Alt. The Esc comes
# at once (read with the bytes before it or just after them, as a fast typist or a busy machine has it) and a moment
# later.
for pause in (0, 0.3):
    send("TEXT\r")
    expect(r"指定文字的起点: ")
    send("0,0\r")
    expect(r"指定高度 <[0-9.]+>: ")
    send("\r")
    expect(r"指定文字的旋转角度 <0>: ")
    send("\r")
    expect(r"输入文字: ")
    os.write(terminal, "AB景".encode("utf-8")[:-1])
    if pause:
        time.sleep(pause)
    send("\x1b")
    expect(r"\*取消\*")
    expect(r"\[Drawing1\.dwg\*\] 命令: ")
    send("CIRCLE\r")
    expect(r"指定圆的圆心")
    send("\x1b")
    expect(r"\*取消\*")
    expect(r"\[Drawing1\.dwg\*\] 命令: ")

# F1 is HELP.
send("\x1bOP")
expect(r"KORVEL 命令行")
expect(r"命令: ")

# A dialog action with no dialog open is refused, and the session goes on with the drawing (a script would end).
send("@click 1\r")
expect(r"没有对话框可以接受此操作。")
expect(r"\[Drawing1\.dwg\*\] 命令: ")
# Ctrl-D at a command's prompt cancels the command.
send("LINE\r")
expect(r"指定第一个点: ")
send("\x04")
expect(r"\*取消\*")
expect(r"\[Drawing1\.dwg\*\] 命令: ")

# The drawing has no name: QSAVE asks for one.
send("QSAVE\r")
expect(r"另存为文件名 <Drawing1\.dxf>: ")
send(f"{drawing}\r")
expect(r"已保存 " + re.escape(str(drawing)))
expect(r"\[site\.dxf\] 命令: ")

# A line after the save is unsaved work.
send("LINE\r")
expect(r"指定第一个点: ")
send("20,0\r")
expect(r"指定下一点")
# An action in the middle of LINE is refused and the point asked again, and so is a cursor sample that is no
# point; the line goes on.
send("@click 1\r")
expect(r"没有对话框可以接受此操作。")
expect(r"指定下一点")
send("drag here\r")
expect(r"无效的拖动点。")
expect(r"指定下一点")
send("30,0\r")
expect(r"指定下一点")
send("\r")
expect(r"\[site\.dxf\*\] 命令: ")

# Ctrl-D at the empty command prompt is QUIT: it asks, and Ctrl-D at the box answers Cancel.
send("\x04")
expect(r"QUIT")
expect(r"是否将改动保存到 site\.dxf\? \[yes/no/cancel\]")
send("\x04")
expect(r"-> cancel")
expect(r"\[site\.dxf\*\] 命令: ")
# QUIT asks; Esc answers Cancel and the session goes on.
send("QUIT\r")
expect(r"是否将改动保存到 site\.dxf\? \[yes/no/cancel\]")
send("\x1b")
expect(r"-> cancel")
expect(r"\[site\.dxf\*\] 命令: ")
# A word that is not a button is refused and the box asks again; "n" loses the line and ends the session.
send("QUIT\r")
expect(r"\[yes/no/cancel\]")
send("maybe\r")
expect(r"answer the box with yes\|no\|cancel")
send("n\r")
expect(r"-> no")

ended(pid)

doc = ezdxf.readfile(drawing)
assert not doc.audit().has_errors, "audit errors"
kinds = [e.dxftype() for e in doc.modelspace()]
assert kinds == ["CIRCLE"], kinds
circle = doc.modelspace()[0]
assert circle.dxf.radius == 5 and tuple(circle.dxf.center)[:2] == (0, 0), circle.dxf
# The lines typed are kept for the next session, beside the registry.
history = (work / "korvelcad_history").read_text(encoding="utf-8")
assert "CIRCLE" in history and "QSAVE" in history, history

# With nothing unsaved, Ctrl-D at the command prompt ends the session without a question.
pid, terminal = start(str(drawing))
screen = Screen(terminal, "korvelcad")
screen.expect(r"\[site\.dxf\] 命令: ")
os.write(terminal, b"\x04")
rest = screen.rest()
ended(pid)
assert "QUIT" in rest and "是否将改动保存" not in rest, rest
print("ok")
