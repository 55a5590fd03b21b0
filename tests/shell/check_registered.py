# Every command of the command-alias catalogue (every command of every module's table: the 204 the menu bar
# types that modules register, and those no menu names) was typed in a session started as a user starts it, and
# none was answered as unknown; the catalogue lists every command the menu bar types that a module registers.
import sqlite3
import sys

from menu_items import MENUS, UNREGISTERED

run, log_path = sys.argv[1], sys.argv[2]
log = open(log_path, encoding="utf-8").read()
assert "未知命令" not in log
db = sqlite3.connect(run + "/install/Database/命令行.db")
catalogued = {command for (command,) in db.execute("SELECT 命令ID FROM 命令行")}
db.close()
for command in catalogued:
    assert "命令: %s\n" % command in log, command
menu = {command for _, items in MENUS for _, command in items} - UNREGISTERED - {"toolbar"}
assert len(menu) == 204, len(menu)
assert not menu - catalogued, sorted(menu - catalogued)
print("ok")
