# QUERYMODIFYARCH wrote the first building's new floors and floor area (4 x 100 = 400) and left the rest of
# its record and its outline's thickness alone; the second building is untouched.
import sys

import ezdxf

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
