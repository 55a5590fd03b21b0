"""Setup into a folder that already holds the user's own files, end to end: each file of the user's that the
install puts one of its own in place of is kept beside it under another name and named on the install page; the
log names only what the install put there; installing again keeps what the first install kept; uninstall gives
the user's files back, and leaves the machine as it was before the install, byte for byte. The same holds for the
user's files spelled otherwise than the install's and in the library folder, and for a user's file whose place the
install's file could not take.

usage: users_files.py MEDIUM RUN_FOLDER
"""
import os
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

# The user's files under names the install spells otherwise (README.TXT for readme.txt, in the user's "support" for
# Support\acad.rx), and two in the library folder 图库 under library files' names: each is kept beside under its own
# name, logged and named on the install page, the install's file is installed, and uninstall gives each back under
# its own name.
m = Machine(Path(run) / "users-names", medium_source)
# Library files of both kinds of name: a Latin one and a Chinese one.
library = sorted(name for name in os.listdir(m.medium / "图库") if name.endswith(".dxf"))
library_files = [next(name for name in library if name.isascii()), next(name for name in library if not name.isascii())]
own = {"README.TXT": b"my notes\r\n", "support/ACAD.RX": b"(my rx)"}
own.update({"图库/" + name: b"my block" for name in library_files})
for relative, data in own.items():
    m.installed(relative).parent.mkdir(parents=True, exist_ok=True)
    m.installed(relative).write_bytes(data)
before = m.state()
out = m.setup(wizard(type_radio="1023", finish=["@msgbox ok", "@click 1000"]))
# The folder on disk, the user's file in it, and its kept copy and the install's file as the log names them.
kept = [("", "README.TXT", "README.TXT.bak", "readme.txt"),
        ("support/", "ACAD.RX", "Support\\ACAD.RX.bak", "Support\\acad.rx"),
       ] + [("图库/", name, "图库\\" + name + ".bak", "图库\\" + name) for name in library_files]
log = m.log_lines()
for folder, users, copy, installs in kept:
    check(INSTALL + copy in out, f"the kept copy {copy} was not named on the install page:\n{out[-2000:]}")
    check(m.installed(folder + copy.split("\\")[-1]).read_bytes() == own[folder + users],
          f"{copy} does not hold the user's {users}")
    check(m.installed(folder + installs.split("\\")[-1]).read_bytes() ==
          (m.medium / installs.replace("\\", "/")).read_bytes(), f"{installs} is not the install's")
    at = log.index("File Copy: " + INSTALL + installs)
    check(log[at - 1] == "Kept Copy: " + INSTALL + copy, f"no kept copy before {installs}: {log[at - 1]}")
m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox yes", "@click 1"])
same_machine(m, before, "after uninstalling the install that kept files under their own names")
m.remove()

# The install's file cannot be copied (the medium holds a pipe in its place): the user's file it was to replace is
# renamed back at once, so that it is where and as it was, no kept copy is left or logged, and uninstall leaves the
# machine as it was.
m = Machine(Path(run) / "users-copy-failed", medium_source)
(m.medium / "readme.txt").unlink()
os.mkfifo(m.medium / "readme.txt")
m.installed("README.TXT").parent.mkdir(parents=True)
m.installed("README.TXT").write_bytes(b"my notes\r\n")
before = m.state()
out = m.setup(wizard(type_radio="1025", finish=["@msgbox ok", "@click 1000"]))
check("以下文件未能复制, 安装不完整:\n" + INSTALL + "readme.txt" in out, "the file not copied was not named:\n" + out)
check("已改名保留" not in out, "a kept copy was named though the install's file was not copied:\n" + out)
check(m.installed("README.TXT").read_bytes() == b"my notes\r\n", "the user's README.TXT is not where it was")
check(not m.installed("README.TXT.bak").exists(), "the user's README.TXT was left as its kept copy")
check(not any(line.startswith("Kept Copy: ") for line in m.log_lines()), "the log names a kept copy")
m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox yes", "@click 1"])
same_machine(m, before, "after uninstalling the install whose file was not copied")
m.remove()
print("ok")
