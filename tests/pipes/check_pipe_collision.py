# The sewer (0,0)-(40,0), 1.0 to 2.0, is crossed at (20,0) by the water pipe
# at 3.0 (both 600: 3.0 - 1.5 = 1.5 apart, clearance 1.5 - 0.6 = 0.9) and at
# (30,0) by the gas pipe of 400 at 0.5 (1.75 - 0.5 = 1.25, less 0.5: 0.75).
# The table "管线碰撞一览表" hangs from (100,100) on layer "管线" in the
# text style "管线", text height 5 (the default scale), caption 7.5, rows
# 12.5 high.
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
texts = [e for e in doc.modelspace() if e.dxftype() == "TEXT"]
assert all(t.dxf.layer == "管线" and t.dxf.style == "管线" for t in texts)
caption = [t for t in texts if t.dxf.text == "管线碰撞一览表"]
assert len(caption) == 1 and abs(caption[0].dxf.height - 7.5) < 1e-9 and caption[0].dxf.insert[1] > 100
rows = {}
for t in texts:
    if t is caption[0]:
        continue
    assert abs(t.dxf.height - 5) < 1e-9
    y = round(100 - t.dxf.insert[1], 2)
    rows.setdefault(y, []).append((t.dxf.insert[0], t.dxf.text))
ordered = [[text for x, text in sorted(cells)] for y, cells in sorted(rows.items())]
assert ordered == [["序号", "交点坐标", "间距", "净距:", "备注:"],
                   ["1", "20.000,0.000", "1.500", "0.900"],
                   ["2", "30.000,0.000", "1.250", "0.750"]], ordered
# Each row is 12.5 high: the texts of one row sit 12.5 below those of the row above.
ys = sorted(rows)
assert abs((ys[1] - ys[0]) - 12.5) < 1e-9 and abs((ys[2] - ys[1]) - 12.5) < 1e-9, ys
print("ok")
