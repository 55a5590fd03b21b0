# What CALROADTOTAL's dialog showed in its list (width, count, metres, kilometres, square metres, hectares), by
# hand: 全部 groups the two 30 m roads (100 + 200 = 300 m, 300 x 30 = 9000 m2) and the 50 m road (50 m,
# 50 x 50 = 2500 m2); the window of 选择 holds the first road alone (100 m, 3000 m2).
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from dialog_log import fail, printed, shown  # noqa: E402

lines = printed(sys.argv[1])
rows, at = shown(lines, 237, "@click 262", "@click 263")
if rows[1:] != ["30.0 m宽 | 2 | 300.000 | 0.300 | 9000.000 | 0.900", "50.0 m宽 | 1 | 50.000 | 0.050 | 2500.000 | 0.250"]:
    fail(f"全部: {rows}")
rows, _ = shown(lines[at:], 237, "选择道路:", "@click 2")
if rows[1:] != ["30.0 m宽 | 1 | 100.000 | 0.100 | 3000.000 | 0.300"]:
    fail(f"选择: {rows}")
print("ok")
