# The menu bar's session read from its transcript: the bar "KORVEL 菜单" docked at the top printed its 14 menus;
# each of the 264 items chosen typed its command string, the name and one blank exactly as the table says, once;
# every command a module registers started (its name reached the command line and was not answered as unknown),
# the commands no module registers were answered as unknown and drew nothing, and "toolbar" went in lower case.
import re
import sys

import ezdxf

from menu_items import MENUS, UNREGISTERED

run, log_path = sys.argv[1], sys.argv[2]
log = open(log_path, encoding="utf-8").read().split("\n")

assert "[bar] KORVEL 菜单, docked at the top" in log, "the bar was not shown"
titles = [line for line in log if re.match(r"  14: \[[^\]]*\] KORVEL ", line)]
expected_titles = ["  14: [%s] " % title for title, _ in MENUS]
assert [t[:len(e)] for t, e in zip(titles, expected_titles)] == expected_titles, titles[:14]

items = {(title.strip(), text): command for title, entries in MENUS for text, command in entries}
sent = {key: [] for key in items}
started, unknown = set(), set()
current = None
for i, line in enumerate(log):
    chosen = re.search(r"@menu (\S+) (.+)$", line)
    if chosen:
        current = (chosen.group(1), chosen.group(2))
        assert current in items, current
        continue
    typed = re.match(r'\[command line\] "([^"]*)"', line)
    if typed:
        assert current is not None, line
        sent[current].append(typed.group(1))
        current = None
        continue
    ran = re.fullmatch(r"命令: (\S+)", line.strip())
    if ran and ran.group(1) not in ("*取消*",) and not ran.group(1).startswith("@"):
        name = ran.group(1)
        follows = log[i + 1] if i + 1 < len(log) else ""
        (unknown if follows.startswith("未知命令“%s”" % name.upper()) else started).add(name)

for key, command in items.items():
    assert sent[key] == [command + " "], (key, sent[key])
assert ("KORVEL系统", "工具栏") in items and items[("KORVEL系统", "工具栏")] == "toolbar"

commands = set(items.values())
assert len(commands) == 252 and len(sent) == 264
registered = commands - UNREGISTERED
assert unknown == UNREGISTERED, (sorted(unknown - UNREGISTERED), sorted(UNREGISTERED - unknown))
missing = sorted(c for c in registered if c not in started)
assert not missing, missing
# Nothing else was answered as unknown: each of the 51 items of an unregistered command once.
answered = re.findall(r"未知命令“([^”]*)”", "\n".join(log))
assert sorted(answered) == sorted(c for _, entries in MENUS for _, c in entries if c in UNREGISTERED), answered

doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
left = [e.dxftype() for e in doc.modelspace()]
assert not left, left
print("ok")
