"""setup at a terminal without a script (a pseudo-terminal driven from here): the user reads the welcome page and
types an action, cancels, sees the question before answering it with a typed word (first a word that is no
button, refused, then "yes"); setup ends and the machine is as it was.

usage: at_terminal.py MEDIUM RUN_FOLDER
"""
import os
import pty
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import Machine, check

sys.path.insert(0, str(Path(__file__).parent.parent))
from terminal_screen import Screen

medium_source, run = sys.argv[1:3]
m = Machine(Path(run) / "at-terminal", medium_source)
before = m.state()
setup = str(m.medium / "setup-64.exe")

pid, terminal = pty.fork()
if pid == 0:
    os.chdir(m.root)
    os.execve(setup, [setup, "--registry", str(m.registry)], dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8"))

expect = Screen(terminal, "setup").expect


def type_line(text):
    os.write(terminal, (text + "\n").encode("utf-8"))


expect(r"\[dialog 129\] KORVEL V6\.0 安装向导")
expect(r"2: \[取消\]")
type_line("@click 2")
expect(r"\[dialog 129\] KORVEL V6\.0 安装向导 -> Cancel")
expect(r"\[message box\][^\n]*真要退出安装程序吗\?[^\n]*\[yes/no\]")
type_line("maybe")
expect(r"answer the box with")
type_line("yes")
_, status = os.waitpid(pid, 0)
check(os.waitstatus_to_exitcode(status) == 0, f"setup ended with {os.waitstatus_to_exitcode(status)}")
check(m.state() == before, "the cancelled wizard changed the machine")
m.remove()
print("ok")
