"""Runs Pinnow on a folder of slides and checks the copy and the catalogue.

usage: check_pinnow.py PINNOW SCHEMA.sql RUN_FOLDER
"""
import os
import shutil
import sqlite3
import subprocess
import sys

pinnow, schema, run = sys.argv[1:4]
shutil.rmtree(run, ignore_errors=True)
install = os.path.join(run, "install")
os.makedirs(os.path.join(install, "Database"))
source = os.path.join(run, "来源", "灌木")
os.makedirs(os.path.join(source, "深层"))
for name in ["Bush01.sld", "Bush01.dxf", "bush02.SLD", "notes.txt", os.path.join("深层", "Deep.sld")]:
    with open(os.path.join(source, name), "w") as f:
        f.write(name)

catalogue = os.path.join(install, "Database", "平面.db")
with sqlite3.connect(catalogue) as db:
    db.executescript(open(schema, encoding="utf-8").read())
    db.executescript(
        "INSERT INTO 一级关联 (ID, 名称) VALUES (1, '植物'), (2, '小品');"
        "INSERT INTO 二级关联 (名称, 关联号) VALUES ('乔木', 1), ('灌木', 1);"
        "INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES ('灌木', 'BUSH01', '灌木\\BUSH01.dwg', '灌木\\BUSH01.sld');")

registry = os.path.join(run, "registry")
with open(registry, "w", encoding="utf-8") as f:
    f.write('KORVEL-REGISTRY 1\nkey "HKEY_LOCAL_MACHINE" "SOFTWARE" "Brenmoor" "KORVEL" "V6"\n')
    f.write('value "installPath" sz "%s/"\n' % install)

script = os.path.join(run, "add.txt")
with open(script, "w", encoding="utf-8") as f:
    f.write("; the folder as typed, then the second level-2 category, then Start\n")
    f.write("@set 1006 %s\n" % source.replace("/", "\\"))
    f.write("@select 1005 灌木\n@click 1002\n")

out = subprocess.run([pinnow, "--registry", registry, "--script", script], capture_output=True, text=True)
print(out.stdout)
assert out.returncode == 0, out.stderr
assert "Pinnow: 灌木 添加完成" in out.stdout, out.stdout

target = os.path.join(install, "图库", "灌木")
for name in ["Bush01.sld", "Bush01.dxf", "bush02.SLD", "notes.txt", os.path.join("深层", "Deep.sld")]:
    assert os.path.isfile(os.path.join(target, name)), name

with sqlite3.connect(catalogue) as db:
    rows = db.execute("SELECT 类型, 名称, Dwg文件, Sld文件 FROM DwgSld ORDER BY 名称").fetchall()
expected = [
    ("灌木", "BUSH01", "灌木\\BUSH01.dwg", "灌木\\BUSH01.sld"),
    ("灌木", "BUSH02", "灌木\\BUSH02.dwg", "灌木\\BUSH02.sld"),
    ("灌木", "DEEP", "灌木\\深层\\DEEP.dwg", "灌木\\深层\\DEEP.sld"),
]
assert rows == expected, rows
print("ok")
