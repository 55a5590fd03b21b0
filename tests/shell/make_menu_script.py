# Writes the script that chooses every item of every menu of the menu bar in one session: the bar is shown and
# printed, then each item is chosen by its menu's title and its text, and whatever the command asks first is
# cancelled (a dialog closes, a prompt is cancelled); the next item's two Esc end whatever still runs.
import sys

from menu_items import MENUS

lines = ["; Every item of every menu, chosen once in the order of the bar.", "KORVELMENU", "@show"]
for title, items in MENUS:
    for text, _ in items:
        lines += ["@menu %s %s" % (title.strip(), text), "*cancel*"]
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
