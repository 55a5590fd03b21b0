# The alias editor's work read from outside: the catalogue with sqlite3, the alias file as bytes (GBK, CR LF).
#   "applied": 绘制草坪 ZC, 填充草坪 tc (绿化) and 道路绘制 DL (道路), every other row one blank; the file holds
#   the host's lines, then the 绿化 section rewritten in place, then the 道路 section; the aliases ran their
#   commands (each command's title follows the alias typed).
#   "refused": the catalogue and the file are byte for byte what the first session left, the messages were shown,
#   and the drawing is still empty.
import os
import shutil
import sqlite3
import sys

import ezdxf

run, log_path, phase = sys.argv[1], sys.argv[2], sys.argv[3]
install = os.path.join(run, "install")
catalogue = os.path.join(install, "Database", "命令行.db")
alias_file = os.path.join(install, "Arx", "acad.pgp")

HOST_LINES = ";  标准别名\r\nL,        *LINE\r\nC,        *CIRCLE\r\n"
SECTIONS = (";开始绿化\r\nZC,        *DRAWGRASSLAWN\r\ntc,        *FILLGRASSLAWN\r\n;结束绿化\r\n"
            ";开始道路\r\nDL,        *DRAWROAD\r\n;结束道路\r\n")

doc = ezdxf.readfile(os.path.join(run, "out.dxf"))
assert not doc.audit().has_errors, "audit errors"
assert len(doc.modelspace()) == 0, [e.dxftype() for e in doc.modelspace()]

if phase == "applied":
    db = sqlite3.connect(catalogue)
    aliases = {(m, c): a for m, c, a in db.execute("SELECT 功能模块, 命令ID, ShortCutID FROM 命令行")}
    given = {("绿化", "DRAWGRASSLAWN"): "ZC", ("绿化", "FILLGRASSLAWN"): "tc", ("道路", "DRAWROAD"): "DL"}
    for key, alias in aliases.items():
        assert alias == given.get(key, " "), (key, alias)
    db.close()
    with open(alias_file, "rb") as f:
        text = f.read()
    assert text == (HOST_LINES + SECTIONS).encode("gbk"), text.decode("gbk")
    log = open(log_path, encoding="utf-8").read()
    for alias, title in (("zc", "绘制草坪:"), ("dl", "道路绘制:"), ("tc", "智能填充草坪:")):
        at = log.index("命令: " + alias)
        assert log[at:].split("\n")[1].strip() == title, (alias, log[at:at + 80])
    # What the refusing session must leave as it is.
    shutil.copyfile(catalogue, catalogue + ".applied")
    shutil.copyfile(alias_file, alias_file + ".applied")
else:
    for path in (catalogue, alias_file):
        with open(path, "rb") as now, open(path + ".applied", "rb") as before:
            assert now.read() == before.read(), path
    log = open(log_path, encoding="utf-8").read()
    assert log.count("命令设置 (warning): <<点状草坪>>命令重复!") == 2, log
    assert log.count("命令设置 (warning): <<点状草坪>>快捷字符串不能含有空格、逗号、分号或星号!") == 1, log
print("ok")
