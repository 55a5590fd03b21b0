"""The desktop programs end to end on one machine: setup installs a typical install from the medium, the launcher
starts a release, Pinnow adds a folder to the block library, and uninstall removes the installation, leaving the
machine as it was apart from the user's own files. Each step is checked from outside: the files, the registry
file, the log's lines and the catalogue.

usage: round_trip.py MEDIUM CONTROL RUN_FOLDER
"""
import os
import sqlite3
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import (HIDDEN, INSTALL, PRODUCT_KEY, UNINSTALL_KEY, Machine, check, folder_lines, split_record,
                     upper_sorted, value, wizard)

medium_source, control, run = sys.argv[1:4]
m = Machine(run, medium_source, control)
medium = m.medium
files_before = m.files()
values_before = m.registry_values()
keys_before = m.registry_keys()

MAIN = ["Support", "Controls", "Database", "导出文件", "模板", "线型库", "示例", "图框", "填充图案", "应用图库"]
GROUP = "C:\\Users\\cad\\Start Menu\\Programs\\园林景观设计软件 KORVEL V6.0"
DESKTOP_LINK = "C:\\Users\\cad\\Desktop\\园林景观设计软件.LNK"


# --- setup ------------------------------------------------------------------------------------------------------
out = m.setup(wizard(finish=["@check 1012 1", "@click 1000"]))
check("[dialog 136] KORVEL V6.0 安装向导" in out, "the install page was not shown")
check('ShellExecute "OPEN" "C:\\\\Program Files\\\\Brenmoor\\\\KORVEL\\\\readme.txt"' in out, "readme.txt not opened")

root_files = [n for n in upper_sorted(os.listdir(medium)) if (medium / n).is_file()]
installed_root = [n for n in root_files if n.lower() not in ("setup.exe", "setup-64.exe")]
check("setup-64.exe" in root_files and not m.installed("setup-64.exe").exists(), "the setup program was copied")
expected = []
for name in MAIN:
    expected += folder_lines(medium / name, INSTALL + name)
expected += ["File Copy: " + INSTALL + n for n in installed_root]
expected += ["Reg Ctrl: " + INSTALL + "Controls\\" + n for n in upper_sorted(os.listdir(medium / "Controls"))
             if n.lower().endswith(".ocx")]
expected += ["RegDB Key: 2," + PRODUCT_KEY, "RegDB Key: 2," + UNINSTALL_KEY, "Made Dir: " + GROUP,
             "File Copy: " + DESKTOP_LINK, "File Copy: " + GROUP + "\\园林景观设计软件.LNK",
             "File Copy: " + INSTALL + "KORVELfor2010.LNK", "File Copy: " + INSTALL + "KORVELfor2014.LNK",
             "File Copy: " + GROUP + "\\Brenmoor网站.LNK", "File Copy: " + GROUP + "\\批量导入图库.LNK",
             "File Copy: " + GROUP + "\\KORVEL V6.0 卸载程序.LNK", "File Copy: " + GROUP,
             "File Copy: " + INSTALL + "Uninstall.log"]
expected += folder_lines(medium / "图库", INSTALL + "图库")
expected += ["File Copy: " + INSTALL + "Uninstall.log"]
log = m.log_lines()
check(log == expected, "the log's lines:\n" + "\n".join(
    f"{i}: {a!r} | {b!r}" for i, (a, b) in enumerate(zip(log + [""] * len(expected), expected)) if a != b)[:3000])

# Every file the log names arrived with the medium's bytes; the log itself and the icon are hidden.
for line in log:
    if line.startswith("File Copy: " + INSTALL) and not line.endswith((".LNK", "Uninstall.log")):
        relative = line[len("File Copy: " + INSTALL):].replace("\\", "/")
        check(m.installed(relative).read_bytes() == (medium / relative).read_bytes(), f"{relative} differs")
check(not m.installed("DEMO").exists(), "a typical install copied DEMO")
for hidden in ["Uninstall.log", "KORVELV6.0.ico"]:
    check(os.getxattr(m.installed(hidden), HIDDEN) == b"1", f"{hidden} is not hidden")
check(Path(m.trace).read_text() == "register\n", "the control was not registered")

registry = m.registry
check(value(registry, "HKEY_LOCAL_MACHINE", PRODUCT_KEY, "installPath") == INSTALL, "installPath")
check(value(registry, "HKEY_LOCAL_MACHINE", PRODUCT_KEY, "Ver") == "6.00", "Ver")
check(value(registry, "HKEY_LOCAL_MACHINE", UNINSTALL_KEY, "UninstallString") == INSTALL + "Uninstall-64.exe",
      "UninstallString")
profile = "Software\\Autodesk\\AutoCAD\\R18.0\\ACAD-8001:804\\Profiles\\<<KORVEL V6>>"
check(value(registry, "HKEY_CURRENT_USER", profile + "\\General", "ACAD") ==
      INSTALL + "Support\\2010\\64\\arx;" + INSTALL + "Support\\2010\\Menu;" + INSTALL + "填充图案;" +
      "C:\\Program Files\\AutoCAD 2010\\support;", "the 2010 profile's support path")
check(value(registry, "HKEY_CURRENT_USER", profile, "") == "<<KORVEL V6>>", "the 2010 profile's name")
r191 = "Software\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804\\Profiles\\"
trusted = INSTALL + "Support\\2014\\64\\arx;"
check(value(registry, "HKEY_CURRENT_USER", r191 + "<<KORVEL V6>>\\Variables", "TRUSTEDPATHS") == trusted,
      "the 2014 profile's trusted paths")
check(value(registry, "HKEY_CURRENT_USER", r191 + "<<未命名配置>>\\Variables", "TRUSTEDPATHS") ==
      "C:\\Tools\\lisp;" + trusted, "the base profile's trusted paths")

link = dict()
for line in m.installed("KORVELfor2014.LNK").read_text(encoding="utf-8").splitlines()[1:]:
    t = split_record(line)
    link[t[0]] = t[1]
check(link["target"] == "C:\\Program Files\\AutoCAD 2014\\acad.exe", f"the 2014 shortcut's target {link}")
check(link["arguments"] == '/p "<<KORVEL V6>>" /t acad.dwt', f"the 2014 shortcut's arguments {link}")
check(m.path(DESKTOP_LINK).exists(), "no desktop shortcut")

# --- the launcher -----------------------------------------------------------------------------------------------
launcher = m.installed("KORVEL-64.exe")
out = m.run_program(launcher, ["@click 1001"], expect_status=1)
check("@click 1001 not taken: control 1001 is disabled" in out, "2004 is offered although it is not installed")
out = m.run_program(launcher, ["@click 1013", "@check 1006 1", "@click 1005"])
check('"KORVELfor2014.LNK" in "C:\\\\Program Files\\\\Brenmoor\\\\KORVEL\\\\" show 3 -> '
      '"C:\\\\Program Files\\\\AutoCAD 2014\\\\acad.exe" "/p \\"<<KORVEL V6>>\\" /t acad.dwt"' in out,
      "the 2014 shortcut was not opened:\n" + out)
check(value(registry, "HKEY_LOCAL_MACHINE", PRODUCT_KEY, "KORVELforCADVer") == "11", "the choice")
check(value(registry, "HKEY_LOCAL_MACHINE", PRODUCT_KEY, "AlwaysforCADVer") == "1", "always")
out = m.run_program(launcher, [])
check("[dialog 102]" not in out and "KORVELfor2014.LNK" in out, "always did not start 2014 at once")
# The shortcut gone, the dialog asks for another release.
m.installed("KORVELfor2014.LNK").unlink()
out = m.run_program(launcher, ["@click 1005", "@msgbox ok", "@click 1009", "@click 1005"])
check("[message box] AutoCAD该版本不存在: 请选择其它版本! [ok] -> ok" in out, "no 请选择其它版本!")
check('"KORVELfor2010.LNK" in' in out, "2010 not opened")

# --- Pinnow adds a folder of the user's to the library ----------------------------------------------------------
shrubs = m.path("C:\\Users\\cad\\Documents\\灌木")
shrubs.mkdir()
for name in ["Bush01.sld", "Bush01.dxf", "bush02.SLD"]:
    (shrubs / name).write_text(name)
out = m.run_program(m.installed("Pinnow-64.exe"),
                    ["@set 1006 C:\\Users\\cad\\Documents\\灌木", "@select 1005 平面树2", "@click 1002"])
check("Pinnow: 灌木 添加完成" in out, "Pinnow did not finish:\n" + out)
with sqlite3.connect(m.installed("Database/平面.db")) as db:
    rows = db.execute("SELECT 类型, 名称, Dwg文件, Sld文件 FROM DwgSld WHERE Sld文件 LIKE '灌木%' ORDER BY 名称").fetchall()
check(rows == [("平面树2", "BUSH01", "灌木\\BUSH01.dwg", "灌木\\BUSH01.sld"),
               ("平面树2", "BUSH02", "灌木\\BUSH02.dwg", "灌木\\BUSH02.sld")], f"catalogue rows {rows}")
check(m.installed("图库/灌木/Bush01.dxf").exists(), "the folder was not copied under 图库")

# A file of the user's own in the install folder.
m.installed("Support/mine.lsp").write_text("(princ)")

# --- uninstall --------------------------------------------------------------------------------------------------
uninstaller = m.installed("Uninstall-64.exe")
m.run_program(uninstaller, ["@msgbox no"])
check(uninstaller.exists() and m.installed("Uninstall.log").exists(), "No removed something")
out = m.run_program(uninstaller, ["@msgbox yes", "@show 1003", "@click 1"])
check("  1003: 卸载完成!" in out, "the uninstaller did not finish:\n" + out)
check(Path(m.trace).read_text() == "register\nunregister\n", "the control was not unregistered")
check(not uninstaller.exists(), "the uninstaller did not remove itself")

user_files = {"C:/Users/cad/Documents/灌木", "C:/Users/cad/Documents/灌木/Bush01.sld",
              "C:/Users/cad/Documents/灌木/Bush01.dxf", "C:/Users/cad/Documents/灌木/bush02.SLD"}
kept = {"C:/Program Files/Brenmoor", "C:/Program Files/Brenmoor/KORVEL", "C:/Program Files/Brenmoor/KORVEL/Support",
        "C:/Program Files/Brenmoor/KORVEL/Support/mine.lsp", "C:/Program Files/Brenmoor/KORVEL/图库",
        "C:/Program Files/Brenmoor/KORVEL/图库/灌木", "C:/Program Files/Brenmoor/KORVEL/图库/灌木/Bush01.sld",
        "C:/Program Files/Brenmoor/KORVEL/图库/灌木/Bush01.dxf",
        "C:/Program Files/Brenmoor/KORVEL/图库/灌木/bush02.SLD"}
files_after = m.files()
extra = set(files_after) - set(files_before)
missing = set(files_before) - set(files_after)
changed = {f for f in set(files_before) & set(files_after) if files_before[f] != files_after[f]}
check(extra == user_files | kept, f"left behind: {sorted(extra - user_files - kept)}; gone: {sorted((user_files | kept) - extra)}")
check(not missing and not changed, f"missing {sorted(missing)}, changed {sorted(changed)}")
values_after = m.registry_values()
check(values_after == values_before, "the registry differs:\n" + "\n".join(
    f"  {k}: {values_before.get(k)} -> {values_after.get(k)}"
    for k in sorted(set(values_before) | set(values_after)) if values_before.get(k) != values_after.get(k)))
keys_after = m.registry_keys()
check(keys_after == keys_before, f"keys left: {sorted(keys_after - keys_before)}; gone: {sorted(keys_before - keys_after)}")
m.remove()
print("ok")
