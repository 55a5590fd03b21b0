"""Machine paths typed with "/" between their folders, end to end: setup installs into such a destination, the
launcher finds the install folder the setup recorded and starts a release, Pinnow adds a folder given so to the
block library, and uninstall removes the installation, leaving only the user's own files.

usage: slashes.py MEDIUM RUN_FOLDER
"""
import sqlite3
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from machine import Machine, check

medium_source, run = sys.argv[1:3]
m = Machine(Path(run) / "slashes", medium_source)
files_before, values_before, keys_before = m.state()

# The wizard's pages with the destination typed, a compact install.
out = m.setup(["@click 1000", "@click 1017", "@click 1000", "@set 1009 C:/Apps/KORVEL", "@click 1000",
               "@click 1025", "@click 1000", "@click 1000"])
check("[dialog 137]" in out, "the install did not finish:\n" + out)
install = m.path("C:/Apps/KORVEL")
check((install / "Uninstall.log").exists() and (install / "Pinnow-64.exe").exists(), "nothing was installed")

out = m.run_program(install / "KORVEL-64.exe", ["@click 1013", "@click 1005"])
check('"KORVELfor2014.LNK" in' in out and "AutoCAD该版本不存在" not in out, "the 2014 shortcut was not opened:\n" + out)

shrubs = m.path("C:/Users/cad/Documents/灌木")
shrubs.mkdir()
for name in ["Bush01.sld", "Bush01.dxf"]:
    (shrubs / name).write_text(name)
out = m.run_program(install / "Pinnow-64.exe",
                    ["@set 1006 C:/Users/cad/Documents/灌木/", "@select 1005 平面树2", "@click 1002"])
check("Pinnow: 灌木 添加完成" in out, "Pinnow did not add the folder:\n" + out)
check((install / "图库" / "灌木" / "Bush01.dxf").exists(), "the folder was not copied under 图库")
with sqlite3.connect(install / "Database" / "平面.db") as db:
    rows = db.execute("SELECT Dwg文件 FROM DwgSld WHERE 名称 = 'BUSH01'").fetchall()
check(rows == [("灌木\\BUSH01.dwg",)], f"catalogue rows {rows}")

m.run_program(install / "Uninstall-64.exe", ["@msgbox yes", "@click 1"])
# What Pinnow added to the library is the user's and stays, with the folders that hold it.
users = {"C:/Users/cad/Documents/灌木", "C:/Users/cad/Documents/灌木/Bush01.sld", "C:/Users/cad/Documents/灌木/Bush01.dxf",
         "C:/Apps", "C:/Apps/KORVEL", "C:/Apps/KORVEL/图库", "C:/Apps/KORVEL/图库/灌木",
         "C:/Apps/KORVEL/图库/灌木/Bush01.sld", "C:/Apps/KORVEL/图库/灌木/Bush01.dxf"}
files, values, keys = m.state()
check(set(files) - set(files_before) == users, f"left behind: {sorted(set(files) - set(files_before) - users)}; "
                                               f"gone: {sorted(users - set(files))}")
check(all(files.get(f) == files_before[f] for f in files_before), "files of the machine changed")
check(values == values_before and keys == keys_before, "the registry differs after uninstalling")
m.remove()
print("ok")
