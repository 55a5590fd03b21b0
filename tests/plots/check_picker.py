# The picker wrote its changes to the class catalogue at once: main class Q with the colour chosen, its code Q1
# (a name with a quote), no duplicate, Q2 gone; the standard classes untouched. The plot of class Q1 took the
# colour of Q1.
import sqlite3
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import fail, printed  # noqa: E402

run = sys.argv[1]
lines = printed(run)
expected = ["[message box] 新建代号: <Q1>地块代号已经存在! [ok] -> ok",
            "[message box] 删除代号: 是否真的删除该项? [yes/no] -> no",
            "[message box] 删除代号: 是否真的删除该项? [yes/no] -> yes"]
for message in expected:
    if message not in lines:
        fail(f"not printed: {message}")
menus = [line.split(": ", 1)[1] for line in lines if line.startswith("[menu] at ")]
if menus != ["302 新建主项", "302 新建主项 | 301 新建代号 | 303 删除代号", "302 新建主项 | 301 新建代号", "302 新建主项 | 301 新建代号",
             "301 新建代号 | 303 删除代号", "301 新建代号 | 303 删除代号", ""]:
    fail(f"menus: {menus}")

db = sqlite3.connect(Path(run) / "install" / "Database" / "地块类别.db")
main = db.execute("SELECT 地块代号, 地块名称, 地块颜色 FROM 地块主表 ORDER BY ID").fetchall()
if main[-1] != ("Q", "试验主项", "6") or [row[0] for row in main] != list("RCMWTSUGDEQ"):
    fail(f"main classes: {main}")
added = db.execute("SELECT 地块代号, 地块名称, 地块颜色 FROM 城市地块数据表 WHERE 地块代号 LIKE 'Q%'").fetchall()
if added != [("Q1", "O'Brien 用地", "1")]:
    fail(f"codes under Q: {added}")
if db.execute("SELECT COUNT(*) FROM 城市地块数据表").fetchone()[0] != 57:
    fail("the city classes")

doc = ezdxf.readfile(run + "/out.dxf")
if doc.audit().has_errors:
    fail("audit errors")
plots = [e for e in doc.modelspace().query("LWPOLYLINE") if e.has_xdata("地块类")]
items = [v for code, v in plots[0].get_xdata("地块类")]
record = {items[i + 1]: items[i + 2] for i in range(0, len(items), 4)}
if len(plots) != 1 or record["地块类别"] != "Q1" or record["地块面积"] != "0.1000":
    fail(f"plot: {record}")
if plots[0].dxf.layer != "地块-Q1" or plots[0].dxf.color != 1 or doc.layers.get("地块-Q1").color != 1:
    fail(f"plot layer {plots[0].dxf.layer} colour {plots[0].dxf.color}")
print("ok")
