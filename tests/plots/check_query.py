# QUERYPLOTATTR showed the plot under each point, saved plot 1's edited record (class R2, density 40.0) without
# moving or recolouring it, and stored its checked area 0.9900 (100 x 100 less the 10 x 10 hole); plot 3, whose
# check was declined, kept its record.
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import fail, printed, shown  # noqa: E402

run = sys.argv[1]
lines = printed(run)
for message in ("[message box] 面积校核: 面积为: 0.0400 [yes/no] -> no",
                "[message box] 面积校核: 面积为: 0.9900 [yes/no] -> yes",
                "[message box] 地块属性: 属性修改成功! [ok] -> ok"):
    if message not in lines:
        fail(f"not printed: {message}")
picks = [line for line in lines if line.startswith("选择地块:")]
if picks != ["选择地块:150,50", "选择地块:230,20", "选择地块:50,80"]:
    fail(f"picks: {picks}")
first, _ = shown(lines, 205, "选择地块:230,20", "@click 226")
area, _ = shown(lines, 207, "选择地块:230,20", "@click 226")
if first != ["3"] or area != ["0.0400"]:
    fail(f"plot 3 shown as {first} {area}")
kinds = [shown(lines, control, "选择地块:230,20", "@click 226")[0] for control in (220, 221, 210)]
if kinds != [["城市用地"], ["规划用地"], ["35.0"]]:
    fail(f"plot 3 shown as {kinds}")

doc = ezdxf.readfile(run + "/out.dxf")
if doc.audit().has_errors:
    fail("audit errors")


def record(e):
    items = [v for code, v in e.get_xdata("地块类")]
    return {items[i + 1]: items[i + 2] for i in range(0, len(items), 4)}


plots = {record(e)["地块编号"]: e for e in doc.modelspace().query("LWPOLYLINE") if e.has_xdata("地块类")}
one, three = record(plots["1"]), record(plots["3"])
if (one["地块类别"], one["地块面积"], one["建筑密度"], one["用地分类"]) != ("R2", "0.9900", "40.0", "城市用地"):
    fail(f"plot 1: {one}")
if plots["1"].dxf.layer != "地块-R1" or plots["1"].dxf.color != 61:
    fail(f"plot 1 moved: {plots['1'].dxf.layer} {plots['1'].dxf.color}")
if (three["地块类别"], three["地块面积"], three["建筑密度"]) != ("R1", "0.0400", "35.0"):
    fail(f"plot 3: {three}")
if record(plots["2"])["地块面积"] != "1.0000":
    fail(f"plot 2: {record(plots['2'])}")
print("ok")
