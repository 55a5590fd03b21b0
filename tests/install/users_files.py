"""Setup into a folder that already holds the user's own files, end to end: each file of the user's that the
install puts one of its own in place of is kept beside it under another name and named on the install page; the
log names only what the install put there; installing again keeps what the first install kept; uninstall gives
the user's files back, and leaves the machine as it was before the install, byte for byte.

usage: users_files.py MEDIUM RUN_FOLDER
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import INSTALL, Machine, check, same_machine, wizard

medium_source, run = sys.argv[1:3]
m = Machine(Path(run) / "users-files", medium_source)
# A readme and a catalogue of the user's where the install has its own, an older readme that takes the first name
# a kept copy would get, and a file of the user's beside the install's.
own = {"readme.txt": b"my notes\r\n", "readme.txt.bak": b"older notes", "Database/平面.db": bytes(range(256)),
       "Support/mine.lsp": b"(princ)"}
for relative, data in own.items():
    m.installed(relative).parent.mkdir(parents=True, exist_ok=True)
    m.installed(relative).write_bytes(data)
before = m.state()

out = m.setup(wizard(type_radio="1025", finish=["@msgbox ok", "@click 1000"]))
check("安装文件夹中原有的以下文件已改名保留在原处, 卸载时还原:\n" + INSTALL + "Database\\平面.db.bak\n" + INSTALL +
      "readme.txt.bak2" in out, "the kept copies were not named on the install page:\n" + out)
check("[dialog 137]" in out, "the install did not finish")
for relative, kept in [("readme.txt", "readme.txt.bak2"), ("Database/平面.db", "Database/平面.db.bak")]:
    check(m.installed(kept).read_bytes() == own[relative], f"{kept} does not hold the user's {relative}")
    check(m.installed(relative).read_bytes() == (m.medium / relative).read_bytes(), f"{relative} is not the install's")
for relative in ["readme.txt.bak", "Support/mine.lsp"]:
    check(m.installed(relative).read_bytes() == own[relative], f"{relative} changed")

log = m.log_lines()
for relative, kept in [("readme.txt", "readme.txt.bak2"), ("Database\\平面.db", "Database\\平面.db.bak")]:
    at = log.index("File Copy: " + INSTALL + relative)
    check(log[at - 1] == "Kept Copy: " + INSTALL + kept, f"no kept copy before {relative}: {log[at - 1]}")
check(not any(line.endswith(("mine.lsp", "readme.txt.bak")) for line in log), "the log names the user's files")

# Installing again: the first install's files are replaced, the user's kept copies stay as they are and logged.
m.setup(["@msgbox yes"] + wizard(type_radio="1025"))
check(m.log_lines() == log, "installing again gave another log")
check(not m.installed("readme.txt.bak3").exists(), "installing again kept the install's own readme")

m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox yes", "@click 1"])
same_machine(m, before, "after uninstalling")
m.remove()
print("ok")
