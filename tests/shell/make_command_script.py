# Writes a script that types every command of the install folder's command-alias catalogue (every command of
# every module's command table), each once, and cancels what it asks: a dialog closes, a prompt is cancelled, and
# the few commands that ask on after a cancel are cancelled again (Esc at an empty command line does nothing).
import sqlite3
import sys

install, script = sys.argv[1], sys.argv[2]
db = sqlite3.connect(install + "/Database/命令行.db")
commands = []
for (command,) in db.execute("SELECT 命令ID FROM 命令行 ORDER BY ID"):
    if command not in commands:
        commands.append(command)
db.close()
with open(script, "w", encoding="utf-8") as f:
    f.write("; Every command of the catalogue, typed once.\n")
    for command in commands:
        f.write(command + "\n" + "*cancel*\n" * 5)
