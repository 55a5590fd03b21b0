"""setup started a second time while a first one shows its wizard: the second says that an install is running
and ends; the first goes on. The first setup is driven a line at a time through its standard input, as a user
works through its pages.

usage: second_start.py MEDIUM RUN_FOLDER
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import Machine, check

medium_source, run = sys.argv[1:3]
m = Machine(Path(run) / "second-start", medium_source)
before = m.state()
setup = m.medium / "setup-64.exe"

first = m.start(setup, [])
first.stdin.write("@click 1000\n")
first.stdin.flush()
shown = []
for line in first.stdout:
    shown.append(line)
    if line.startswith("[dialog 134]"):
        break
check(shown and shown[-1].startswith("[dialog 134]"), "the first setup did not reach the agreement page")

out = m.run_program(setup, [])
check("[message box] 警告: KORVEL正在安装中... [ok] -> ok" in out, "the second setup did not say so:\n" + out)
check("[dialog 129]" not in out, "the second setup showed its wizard")

rest, err = first.communicate("@click 2\n@msgbox yes\n")
check(first.returncode == 0, f"the first setup ended with {first.returncode}: {err}")
check("[dialog 134] KORVEL V6.0 安装向导 -> Cancel" in rest, "the first setup did not go on:\n" + rest)
check(m.state() == before, "the cancelled wizards changed the machine")

# With the first wizard gone, a setup starts its wizard again.
out = m.run_program(setup, ["@click 2", "@msgbox yes"])
check("[dialog 129]" in out and "KORVEL正在安装中" not in out, "a later setup still saw a wizard:\n" + out)
m.remove()
print("ok")
