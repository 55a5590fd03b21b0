"""Keys typed at korvelcad's terminal while a command works (a pseudo-terminal driven from here, a test module's
commands that work until the test lets them go on). A person typing Esc, Esc, LINE while a fill is computed
cancels the fill's question and the command, and LINE is the next command, not the answer to the question; an Esc
drops what was typed before it, as Ctrl-C does; keys typed ahead without an Esc, an arrow key among them, answer
the question as typed; an Esc breaks a command that watches for the break (acedUsrBrk) while it works."""
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent))
from terminal_screen import Screen, start

korvelcad, install, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
work.mkdir(parents=True, exist_ok=True)
for old in ("go", "registry", "korvelcad_history"):
    (work / old).unlink(missing_ok=True)

QUESTION = r"对该区域进行\.\.\.填充\?\[车道<1>/人行道<2>/不填充<3>\]<1>:"
POINT = r"指定填充点:"

# Each case: the command and its answers before the work, the keys typed while it works (each pressed on its
# own, as a person types them), then what the screen shows, in order, and what it must not show; then the keys
# that take the session back to the command prompt (None when what it shows ends there).
CASES = [
    ("Esc, Esc and a command typed while the fill is computed: the question and the command are cancelled and "
     "the command typed is the next one",
     "SLOWFILL\r0,0\r", ["\x1b", "\x1b", "LINE\r"],
     [QUESTION + r" \*取消\*", r"填充: 无", POINT + r" \*取消\*", r"命令: ", r"指定第一个点: "],
     ["无效的选项关键字", "填充: 1"], "\x1b"),
    ("an answer typed before an Esc is dropped with it",
     "SLOWFILL\r0,0\r", ["1\r", "\x1b"],
     [QUESTION + r" \*取消\*", r"填充: 无", POINT], ["填充: 1"], "\x1b"),
    ("keys typed ahead without an Esc, an arrow key among them, answer the question",
     "SLOWFILL\r0,0\r", ["2", "\x1b[D", "\r"],
     [QUESTION, r"填充: 2", POINT], ["取消"], "\x1b"),
    ("Ctrl-C drops what was typed before it, as the terminal does, and keeps what was typed after it: the point's "
     "prompt gets the Enter, not the 1",
     "SLOWFILL\r0,0\r", ["1\r", "\x03", "\r"],
     [QUESTION + r" \*取消\*", r"填充: 无", POINT + r"\s*\[Drawing1\.dwg\] 命令: "], ["填充: 1", "需要点"], None),
    ("Ctrl-C drops the keys typed ahead before the work began too: the point's prompt gets the Enter typed after it",
     "SLOWFILL\r0,0\r1\r", ["\x03", "\r"],
     [QUESTION + r" \*取消\*", r"填充: 无", POINT + r"\s*\[Drawing1\.dwg\] 命令: "], ["填充: 1", "需要点"], None),
    ("an Esc breaks a command that watches for the break while it works",
     "BREAKWAIT\r", ["\x1b"],
     [r"计算已中断。"], ["计算未被中断"], ""),
]

pid, terminal = start([korvelcad, "--install", install, "--registry", str(work / "registry")], work)
screen = Screen(terminal, "korvelcad")
screen.expect(r"命令: ")
for name, command, typed, shown, not_shown, back in CASES:
    os.write(terminal, command.encode("utf-8"))
    screen.expect(r"正在计算\.\.\.")
    for key in typed:
        os.write(terminal, key.encode("utf-8"))
        # A person's keys come apart; an Esc alone is told from an arrow key's by what follows it at once.
        time.sleep(0.3)
    (work / "go").touch()
    for pattern in shown:
        text = screen.expect(pattern)
        for wrong in not_shown:
            if wrong in text:
                print(f"FAILED: {name}: {wrong!r} shown:\n{text}")
                sys.exit(1)
    if back is None:
        continue
    if back:
        os.write(terminal, back.encode("utf-8"))
    screen.expect(r"命令: ")

os.write(terminal, b"QUIT\r")
screen.rest()
_, status = os.waitpid(pid, 0)
if os.waitstatus_to_exitcode(status) != 0:
    print(f"FAILED: korvelcad ended with {os.waitstatus_to_exitcode(status)}")
    sys.exit(1)
print("ok")
