"""What goes wrong in installing and uninstalling, end to end on machines of their own, each checked from outside:
an install aborted half-way is removed by the uninstaller through the log it leaves; a file that cannot be copied
is reported and logged as such; an install log edited to name other paths removes nothing outside the
installation; an existing install is installed again only when the user says so; a destination without a
separator keeps its page open; an uninstall answered No changes nothing.

usage: bad_cases.py MEDIUM RUN_FOLDER
"""
import os
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import INSTALL, PRODUCT_KEY, Machine, check, same_machine, value, wizard

medium_source, run = sys.argv[1:3]


# An install aborted at a missing main folder leaves the log of what it copied, and the product key that leads
# the uninstaller there; the medium's uninstaller then leaves the machine as it was.
m = Machine(Path(run) / "aborted", medium_source)
shutil.rmtree(m.medium / "模板")
before = m.state()
out = m.setup(wizard(finish=[]) + ["@msgbox abort"])
check("找不到安装文件的路径" in out and "[abort/retry/ignore] -> abort" in out, "no abort box:\n" + out)
check("[dialog 137]" not in out, "the finish page followed a failed install")
log = m.log_lines()
check(log[0] == "Made Dir: " + INSTALL + "Support", f"the log starts with {log[:1]}")
check(log[-2:] == ["RegDB Key: 2," + PRODUCT_KEY, "File Copy: " + INSTALL + "Uninstall.log"], f"the log ends {log[-2:]}")
check(not any("模板" in line or "线型库" in line for line in log), "the log names folders after the failed one")
check(any(line.startswith("File Copy: " + INSTALL + "导出文件") or line == "Made Dir: " + INSTALL + "导出文件"
          for line in log), "the log lacks the folders before the failed one")
check(value(m.registry, "HKEY_LOCAL_MACHINE", PRODUCT_KEY, "installPath") == INSTALL, "no installPath")
check(not m.installed("Uninstall-64.exe").exists(), "root files were copied")
m.run_program(m.medium / "Uninstall-64.exe", ["@msgbox yes", "@click 1"])
same_machine(m, before, "after uninstalling the aborted install")
check((m.medium / "Uninstall-64.exe").exists(), "the medium's uninstaller removed itself")

# A file that cannot be copied (a pipe stands in its place on the medium) is reported on the page and logged as
# not copied; the install completes and the uninstaller leaves nothing of it.
m.remove()
m = Machine(Path(run) / "copy-failed", medium_source)
os.mkfifo(m.medium / "Support" / "stuck.lsp")
before = m.state()
out = m.setup(wizard(type_radio="1025", finish=["@click 1000"]))
check("以下文件未能复制, 安装不完整:\n" + INSTALL + "Support\\stuck.lsp" in out, "the failed copy was not reported:\n" + out)
log = m.log_lines()
check("Copy Failed: " + INSTALL + "Support\\stuck.lsp" in log, "the failed copy is not in the log")
check("File Copy: " + INSTALL + "Support\\stuck.lsp" not in log, "the failed copy is logged as copied")
check(not m.installed("图库").exists(), "a compact install copied the library")
m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox yes", "@click 1"])
same_machine(m, before, "after uninstalling an install with a failed copy")

# An install log edited to name the user's files, another program's files and keys: the uninstaller removes
# the installation and nothing else, and names what it refused.
m.remove()
m = Machine(Path(run) / "edited-log", medium_source)
before = m.state()
m.setup(wizard(type_radio="1025"))
edits = ["File Copy: C:\\Users\\cad\\Documents\\site.dxf",
         "File Copy: " + INSTALL + "..\\..\\AutoCAD 2010\\acad.exe",
         "Made Dir: C:\\Users\\cad\\Documents",
         "Reg Ctrl: C:\\Program Files\\AutoCAD 2010\\acad.exe",
         "RegDB Key: 1,Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\<<未命名配置>>\\General",
         "RegDB Key: 2,SOFTWARE\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804"]
with open(m.installed("Uninstall.log"), "ab") as log_file:
    log_file.write("".join(line + "\r\n" for line in edits).encode("gbk"))
out = m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox yes", "@msgbox ok", "@click 1"])
check("卸载记录中的以下条目不属于本软件的安装, 未被删除:\n" + "\n".join(
    [e.split(": ", 1)[1] for e in edits[:2]] + [edits[3].split(": ", 1)[1], edits[2].split(": ", 1)[1]] +
    [e.split(": ", 1)[1] for e in edits[4:]]) in out, "the refused entries were not named:\n" + out)
same_machine(m, before, "after uninstalling with an edited log")

# An existing install: No changes nothing, Yes installs again into the default folder, the log replaced.
m.remove()
m = Machine(Path(run) / "reinstall", medium_source)
m.setup(wizard(type_radio="1025"))
log = m.log_lines()
before = m.state()
out = m.setup(["@msgbox no"])
check("[message box] 警告 (question): 已经安装了本软件!\n是否重新安装? [yes/no] -> no" in out, "no reinstall question")
check("[dialog 129]" not in out, "the wizard ran after No")
same_machine(m, before, "after answering No")
m.setup(["@msgbox yes"] + wizard(type_radio="1025"))
check(m.log_lines() == log, "installing again gave another log")

# A destination without a separator keeps the destination page open; so does an empty one.
m.remove()
m = Machine(Path(run) / "destination", medium_source)
before = m.state()
out = m.setup(["@click 1000", "@click 1017", "@click 1000", "@set 1009 KORVEL", "@click 1000", "@set 1009 ",
               "@click 1000", "@click 2", "@msgbox yes"])
check(out.count("[dialog 135] KORVEL V6.0 安装向导 -> Cancel") == 1 and "[dialog 144]" not in out,
      "the destination page did not stay open:\n" + out)
same_machine(m, before, "after cancelling on the destination page")

# An uninstall answered No changes nothing.
m.remove()
m = Machine(Path(run) / "uninstall-no", medium_source)
m.setup(wizard(type_radio="1025"))
before = m.state()
m.run_program(m.installed("Uninstall-64.exe"), ["@msgbox no"])
same_machine(m, before, "after answering No to the uninstaller")
m.remove()
print("ok")
