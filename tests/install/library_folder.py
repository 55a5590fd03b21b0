"""A complete install from a medium that lacks one library folder (DEMO), end to end: Abort skips that folder
only; the block library 图库 is still installed whole, the missing folder is named on the install page and in the
log, the install finishes, and uninstall leaves the machine as it was.

usage: library_folder.py MEDIUM RUN_FOLDER
"""
import os
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import INSTALL, Machine, check, folder_lines, same_machine, wizard

medium_source, run = sys.argv[1:3]
m = Machine(Path(run) / "no-demo", medium_source)
shutil.rmtree(m.medium / "DEMO")
before = m.state()

out = m.setup(wizard(type_radio="1024", finish=["@msgbox abort", "@msgbox ok", "@click 1000"]))
check("找不到安装文件的路径" in out and "[abort/retry/ignore] -> abort" in out, "no abort box for DEMO:\n" + out)
check("以下文件未能复制, 安装不完整:\n" + INSTALL + "DEMO" in out, "the missing DEMO was not named:\n" + out)
check("[dialog 137]" in out, "the install did not finish")

library = m.medium / "图库"
files = [Path(folder, name) for folder, _, names in os.walk(library) for name in names]
check(files, "the medium's library is empty")
for file in files:
    relative = file.relative_to(m.medium)
    check(m.installed(str(relative)).read_bytes() == file.read_bytes(), f"{relative} was not installed")
log = m.log_lines()
tail = ["Copy Failed: " + INSTALL + "DEMO"] + folder_lines(library, INSTALL + "图库") + \
       ["File Copy: " + INSTALL + "Uninstall.log"]
check(log[-len(tail) - 1:] == ["File Copy: " + INSTALL + "Uninstall.log"] + tail,
      f"the log does not end with the library folders: {log[-len(tail) - 1:][:4]}")

m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox yes", "@click 1"])
same_machine(m, before, "after uninstalling")
m.remove()
print("ok")
