# The alias editor on acad.pgp files as users have them, read back as bytes from outside.
#   Written: in UTF-16 (byte-order mark), in UTF-8 with Chinese comments, with a NUL before the user's own alias line,
#   and with LF line ends (its 绿化 section found and replaced where it stands, not added a second time), the new
#   section is written in the file's own encoding and every other byte stays as it was; the aliases run at once.
#   Removing every alias of a module empties its section, and its old alias no longer runs.
#   Refused, with its message, leaving the file and the catalogue byte for byte as they were: a file that is no
#   text, a read-only file, an alias the file's encoding cannot hold (an emoji or "ä" in GBK), a catalogue command
#   that would not stay on its own line ("INJ\r\nINJ, *ERASE"), and a catalogue that refuses the aliases.
import os
import sqlite3
import stat
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from korvel_run import Session, expect  # noqa: E402

session = Session()
pgp = session.install / "Arx" / "acad.pgp"
catalogue = session.install / "Database" / "命令行.db"
fresh_catalogue = catalogue.read_bytes()

HOST = ";  标准别名\r\nL,        *LINE\r\nC,        *CIRCLE\r\n"
SECTION = ";开始绿化\r\nzc,        *DRAWGRASSLAWN\r\n;结束绿化\r\n"
EMPTY_SECTION = ";开始绿化\r\n;结束绿化\r\n"
# 绘制草坪 is the second row of 绿化.
GIVE_ZC = ["PLOMSHORTCUT", "@select 206 绿化", "@cell 201 2 1 zc", "@click 1", "@click 2"]


def start(pgp_bytes, catalogue_sql=None):
    """A fresh catalogue (changed by the SQL when given), the alias file with the bytes, a fresh registry."""
    catalogue.write_bytes(fresh_catalogue)
    if catalogue_sql:
        db = sqlite3.connect(catalogue)
        db.executescript(catalogue_sql)
        db.commit()
        db.close()
    if pgp.exists():
        os.chmod(pgp, 0o644)
    pgp.parent.mkdir(parents=True, exist_ok=True)
    pgp.write_bytes(pgp_bytes)
    session.fresh_registry()


def stored_alias(command):
    db = sqlite3.connect(catalogue)
    (alias,) = db.execute("SELECT ShortCutID FROM 命令行 WHERE 功能模块='绿化' AND 命令ID=?", (command,)).fetchone()
    db.close()
    return alias


# Written in the file's own encoding, everything else kept; then the aliases run, the user's own (yq) among them.
NUL_FILE = HOST.encode("gbk") + b"\x00\r\n" + "YQ,        *CIRCLE\r\n".encode("gbk")
# name, the file's bytes, the bytes it must have after zc is given, the aliases that must then run.
WRITTEN = [
    ("utf16", b"\xff\xfe" + (HOST + ";  用户的别名\r\nYQ,        *CIRCLE\r\n").encode("utf-16-le"),
     lambda before: before + SECTION.encode("utf-16-le"), ["zc", "yq"]),
    ("utf8", ("; 我的别名：园林\r\n" + HOST + "YQ,        *CIRCLE\r\n").encode("utf-8"),
     lambda before: before + SECTION.encode("utf-8"), ["zc", "yq"]),
    ("nul", NUL_FILE, lambda before: before + SECTION.encode("gbk"), ["zc", "yq"]),
    ("lf", "L,        *LINE\n;开始绿化\nHL,        *DRAWGREENFENSE\n;结束绿化\nYQ,        *CIRCLE\n".encode("gbk"),
     lambda before: ("L,        *LINE\n" + SECTION + "YQ,        *CIRCLE\n").encode("gbk"), ["zc", "yq"]),
]
for name, before, after, typed in WRITTEN:
    start(before)
    session.run(name, GIVE_ZC + [t for alias in typed for t in (alias, "*cancel*")])
    expect(pgp.read_bytes() == after(before), f"{name}: acad.pgp is {pgp.read_bytes()!r}")
    expect(stored_alias("DRAWGRASSLAWN") == "zc", f"{name}: the catalogue holds {stored_alias('DRAWGRASSLAWN')!r}")

# UTF-8 holds what GBK cannot: an emoji alias is written there.
start(("; 表情\r\n" + HOST).encode("utf-8"))
session.run("utf8_emoji", [line.replace(" zc", " z😀") for line in GIVE_ZC] + ["z😀", "*cancel*"])
expect(pgp.read_bytes() == ("; 表情\r\n" + HOST + SECTION.replace("zc", "z😀")).encode("utf-8"),
       f"utf8_emoji: acad.pgp is {pgp.read_bytes()!r}")

# Every alias of 绿化 removed: its section stays, empty, and zc no longer runs.
start(HOST.encode("gbk"))
session.run("removed_given", GIVE_ZC)
expect(pgp.read_bytes() == (HOST + SECTION).encode("gbk"), f"given: acad.pgp is {pgp.read_bytes()!r}")
session.run("removed", ["PLOMSHORTCUT", "@select 206 绿化", "@cell 201 2 1", "@click 1", "@click 2"])
expect(pgp.read_bytes() == (HOST + EMPTY_SECTION).encode("gbk"), f"removed: acad.pgp is {pgp.read_bytes()!r}")
expect(stored_alias("DRAWGRASSLAWN") == " ", f"removed: the catalogue holds {stored_alias('DRAWGRASSLAWN')!r}")
done = session.launch("removed_typed", ["zc"])
expect(done.returncode == 1 and "未知命令" in done.stdout, f"zc still runs after its removal:\n{done.stdout[-800:]}")

# Refused: the message, and the file and the catalogue as they were.
REFUSED = [
    ("not_text", bytes(range(256)), None, "zc", "命令别名文件acad.pgp不是文本文件，不能写入!"),
    ("read_only", HOST.encode("gbk"), None, "zc", "命令别名文件acad.pgp是只读文件，不能写入!"),
    ("emoji_in_gbk", HOST.encode("gbk"), None, "z😀", "<<绘制草坪>>快捷字符串含有命令别名文件acad.pgp的编码不能表示的字符!"),
    ("umlaut_in_gbk", HOST.encode("gbk"), None, "zä", "<<绘制草坪>>快捷字符串含有命令别名文件acad.pgp的编码不能表示的字符!"),
    ("command_lines", HOST.encode("gbk"),
     "UPDATE 命令行 SET 命令ID='INJ' || char(13, 10) || 'INJ,        *ERASE' WHERE 命令ID='DRAWGRASSLAWN';", "zc",
     "<<绘制草坪>>的命令名不能写入命令别名文件acad.pgp!"),
    ("catalogue_refuses", HOST.encode("gbk"),
     "CREATE TRIGGER refuse BEFORE UPDATE ON 命令行 BEGIN SELECT RAISE(ABORT, 'refused'); END;", "zc", "赋值失败"),
]
for name, before, sql, alias, message in REFUSED:
    start(before, sql)
    if name == "read_only":
        os.chmod(pgp, stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
    stored = catalogue.read_bytes()
    out = session.run(name, [line.replace(" zc", " " + alias) for line in GIVE_ZC])
    expect(message in out, f"{name}: {message!r} not shown:\n{out[-1500:]}")
    expect(pgp.read_bytes() == before, f"{name}: acad.pgp became {pgp.read_bytes()[:200]!r}")
    expect(catalogue.read_bytes() == stored, f"{name}: the catalogue changed")

print("ok")
