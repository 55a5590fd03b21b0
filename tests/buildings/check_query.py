# QUERYMODIFYARCH wrote the first building's new floors and floor area (4 x 100 = 400) and left the rest of
# its record and its outline's thickness alone; the second building is untouched.
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import fail, printed, shown  # noqa: E402

# The dialog showed the picked building's record (floors 3 over a footprint of 10 x 10 = 100, so 300 of floor
# area), and the floor area followed the floors typed: 4 x 100 = 400.
lines = printed(sys.argv[1])
picked = {control: shown(lines, control, "@click 232", "@set 235 4")[0]
          for control in (234, 235, 237, 238, 239, 240, 241)}
if picked != {234: ["1"], 235: ["3"], 237: ["10.5"], 238: ["居住"], 239: ["新建"], 240: ["100.0000"], 241: ["300"]}:
    fail(f"the picked building: {picked}")
typed = {control: shown(lines, control, "@set 235 4", "@click 1")[0] for control in (235, 241)}
if typed != {235: ["4"], 241: ["400"]}:
    fail(f"after the floors typed: {typed}")

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"


def record(e):
    items = [v for code, v in e.get_xdata("建筑类")]
    return {items[i + 1]: items[i + 2] for i in range(0, len(items), 4)}


buildings = {record(e)["建筑编号"]: e for e in doc.modelspace() if e.has_xdata("建筑类")}
first, second = record(buildings["1"]), record(buildings["2"])
assert first["建筑层数"] == "4" and first["建筑面积"] == "400", first
assert first["占地面积"] == "100.0000" and first["建筑高度"] == "10.5" and first["建筑分类"] == "居住", first
assert abs(buildings["1"].dxf.thickness - 10.5) < 1e-9
assert second["建筑名称"] == "仓库" and second["建筑分类"] == "工业" and second["建筑层数"] == "3", second
print("ok")
