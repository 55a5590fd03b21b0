"""korvelcad stopped with Ctrl-Z and taken up again, at a shell (bash with job control, on a pseudo-terminal driven
from here), as a person works: a line half typed at a command's prompt, Ctrl-Z, `fg`: the prompt comes back with
the half-typed line, Enter takes it and Esc cancels the command; stopped again, sent on in the background with `bg`
(where it stops again when it takes the terminal) and brought back with `fg`: Ctrl-D at a command's prompt cancels
the command, the session goes on, and QUIT asks whether to save the drawing's unsaved circle. Stopped once more
and ended with `kill`, it keeps its unsaved work and ends. At dash, which (unlike bash) leaves the terminal as a
stopped job left it, Ctrl-Z gives the shell the terminal in the mode it had before korvelcad started."""
import os
import shlex
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent.parent))
from terminal_screen import Screen, start

korvelcad, work = sys.argv[1], Path(sys.argv[2])
work.mkdir(parents=True, exist_ok=True)
for old in ("registry", "korvelcad_history", "Drawing1.recovered.dxf", "shell-mode"):
    (work / old).unlink(missing_ok=True)

SHELL_PROMPT = r"\$ "
# -b: the shell reports a job's stop at once, not at its next prompt.
pid, terminal = start(["/bin/bash", "--norc", "--noprofile", "-i", "-b"], work,
                      env={"PS1": "$ ", "HOME": str(work), "INPUTRC": "/dev/null", "HISTFILE": "/dev/null"})
screen = Screen(terminal, "bash")
expect = screen.expect


def send(keys):
    os.write(terminal, keys.encode("utf-8"))


def stop():
    """Ctrl-Z: the shell reports the job stopped and prompts."""
    send("\x1a")
    expect(r"Stopped")
    expect(SHELL_PROMPT)


def draw_a_circle():
    """korvelcad started from the shell, with a circle not yet saved."""
    send(shlex.join([korvelcad, "--no-modules", "--registry", str(work / "registry")]) + "\r")
    expect(r"\[Drawing1\.dwg\] 命令: ")
    send("CIRCLE\r")
    expect(r"指定圆的圆心")
    send("0,0\r")
    expect(r"半径")
    send("5\r")
    expect(r"\[Drawing1\.dwg\*\] 命令: ")


expect(SHELL_PROMPT)
draw_a_circle()

send("LINE\r")
expect(r"指定第一个点: ")
send("1,2")
expect(r"1,2")
stop()
send("fg\r")
# The prompt is shown again with what was typed at it, and the keys work as before the stop.
expect(r"指定第一个点: 1,2")
send("\r")
expect(r"指定下一点")
send("\x1b")
expect(r"\*取消\*")
expect(r"\[Drawing1\.dwg\*\] 命令: ")

send("LINE\r")
expect(r"指定第一个点: ")
stop()
send("bg\r")
# In the background it stops when it takes the terminal back.
expect(r"Stopped")
send("fg\r")
expect(r"指定第一个点: ")
send("\x04")
expect(r"\*取消\*")
expect(r"\[Drawing1\.dwg\*\] 命令: ")

send("QUIT\r")
expect(r"是否将改动保存到 Drawing1\.dwg\? \[yes/no/cancel\]")
send("n\r")
expect(r"-> no")
expect(SHELL_PROMPT)
send("echo status=$?\r")
expect(r"status=0")

# Stopped, then ended from the shell with `kill` (SIGTERM, and SIGCONT to let it see it): the stopped job, no longer
# in the foreground, keeps its circle in a recovery file and ends with 143, without stopping again for the terminal.
draw_a_circle()
stop()
send("kill %1\r")
expect(r"Exit 143")
if not (work / "Drawing1.recovered.dxf").exists():
    print("FAILED: no recovery file after kill")
    sys.exit(1)
send("exit\r")
screen.rest()
os.waitpid(pid, 0)

pid, terminal = start(["/bin/dash", "-i"], work, env={"PS1": "$ ", "HOME": str(work), "ENV": ""})
screen = Screen(terminal, "dash")
expect = screen.expect
expect(SHELL_PROMPT)
send("stty -g > shell-mode\r")
expect(SHELL_PROMPT)
send(shlex.join([korvelcad, "--no-modules", "--registry", str(work / "registry")]) + "\r")
expect(r"命令: ")
stop()
# The command's own text is echoed too: only its output says "mode-" and a word. The line ends with a line feed,
# which ends it in any mode (a carriage return is one only where the terminal turns it into one).
send("echo mode-$(stty -g | cmp -s - shell-mode && echo kept || echo changed)\n")
if expect(r"mode-(kept|changed)").endswith("changed"):
    print("FAILED: the terminal was left in korvelcad's mode after Ctrl-Z at dash")
    sys.exit(1)
send("fg\r")
expect(r"命令: ")
send("QUIT\r")
expect(SHELL_PROMPT)
send("exit\r")
screen.rest()
os.waitpid(pid, 0)
print("ok")
