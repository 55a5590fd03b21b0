# What the editing script left in the 平面 catalogue and the library folder.
import os
import sqlite3
import sys

run = sys.argv[1]
db = sqlite3.connect(os.path.join(run, "install", "Database", "平面.db"))
level1 = dict(db.execute("SELECT 名称, ID FROM 一级关联").fetchall())
odd = "O'Brien -- ..\\x/y \"q\""
assert odd in level1, level1
level2 = db.execute("SELECT 名称 FROM 二级关联 WHERE 关联号=?", (level1[odd],)).fetchall()
assert level2 == [("b/c'",)], level2
blocks = db.execute("SELECT 类型, 名称, Dwg文件, Sld文件 FROM DwgSld WHERE 类型=?", ("b/c'",)).fetchall()
assert blocks == [("b/c'", "长凳 \"/../\"", "长凳.dwg", "长凳.sld")], blocks
assert db.execute("SELECT COUNT(*) FROM DwgSld WHERE 类型='a''; DROP TABLE DwgSld --'").fetchone()[0] == 0
assert db.execute("SELECT COUNT(*) FROM 二级关联 WHERE 名称='临时'").fetchone()[0] == 0
assert db.execute("SELECT 名称 FROM DwgSld WHERE 类型='平面树2'").fetchall() == [("平面树2甲",)]
assert db.execute("SELECT COUNT(*) FROM 二级关联 WHERE 关联号=1").fetchone()[0] == 8
library = os.path.join(run, "install", "图库")
for name in ("长凳.dxf", "长凳.sld", "TREE_PM03B.dxf", "TREE_PM03B.SLD"):
    assert os.path.exists(os.path.join(library, name)), name
# Nothing was written beside the library or the install folder.
assert sorted(os.listdir(os.path.join(run, "install"))) == ["Database", "KORVELArxBase.arx", "Pellmark.arx",
                                                         "Vendrix.arx", "tarvoSoft.arx", "图库"], os.listdir(
    os.path.join(run, "install"))
assert sorted(os.listdir(run)) == ["install", "out.dxf", "registry", "外部"], os.listdir(run)
print("ok")
