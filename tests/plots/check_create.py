# CREATEPOLT made four plots: each outline carries the thirteen keys of "地块类", sits on the layer of its class
# in the class colour of the catalogue, and no boundary built twice or refused was left behind.
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import fail, printed  # noqa: E402

run = sys.argv[1]
lines = printed(run)
for message in ("生成地块成功!", "已是PLOM地块!", "[message box] 地块生成: 该区域已经存在地块! [ok] -> ok"):
    if message not in lines:
        fail(f"not printed: {message}")
# The proposals: 1 in a new drawing, 8 after 007, still 8 after A-3, 1 after an empty number.
opened = [i for i, line in enumerate(lines) if line == "[dialog 200] 地块生成"]
shown = [next(lines[j] for j in range(i, len(lines)) if lines[j].startswith("  205: ")) for i in opened]
if shown != ["  205: 1", "  205: 8", "  205: 8", "  205: 1", "  205: 1"]:
    fail(f"numbers proposed: {shown}")

doc = ezdxf.readfile(run + "/out.dxf")
auditor = doc.audit()
if auditor.has_errors:
    fail(f"audit: {[str(e) for e in auditor.errors]}")
KEYS = ["地块编号", "地块类别", "地块面积", "地块平均标高", "地块坡度", "建筑密度", "建筑控制高度", "容积率", "绿地率",
        "人口密度", "道路开口方向", "用地分类", "用地性质"]


def record(e):
    items = [v for code, v in e.get_xdata("地块类")]
    return {items[i + 1]: items[i + 2] for i in range(0, len(items), 4)}


def corners(e):
    # The outline drawn in the dialog repeats its first vertex at its end, as the drawing loop closes it.
    return sorted({(round(x, 6), round(y, 6)) for x, y, *_ in e.get_points()})


msp = doc.modelspace()
plines = list(msp.query("LWPOLYLINE"))
plots = {record(e)["地块编号"]: e for e in plines if e.has_xdata("地块类")}
if sorted(plots) != ["0", "1", "7", "A-3"]:
    fail(f"plots: {sorted(plots)}")
expected = {
    "7": ("R2", "0.9600", "城市用地", "规划用地", 52, [(0, 0), (0, 100), (100, 0), (100, 100)]),
    "A-3": ("M4", "0.5000", "村镇用地", "现状用地", 36, [(200, 0), (200, 50), (300, 0), (300, 50)]),
    "0": ("M4", "1.0000", "村镇用地", "现状用地", 36, [(400, 0), (400, 100), (500, 0), (500, 100)]),
    "1": ("M4", "0.5000", "村镇用地", "现状用地", 36, [(600, 0), (600, 50), (700, 0), (700, 50)]),
}
for number, (code, area, kind, status, color, points) in expected.items():
    e = plots[number]
    r = record(e)
    if list(r) != KEYS:
        fail(f"keys of {number}: {list(r)}")
    want = {"地块编号": number, "地块类别": code, "地块面积": area, "地块平均标高": "0.0", "地块坡度": "0.0",
            "建筑密度": "35.0", "建筑控制高度": "40", "容积率": "3.0", "绿地率": "30.0", "人口密度": "25.0",
            "道路开口方向": "", "用地分类": kind, "用地性质": status}
    if r != want:
        fail(f"record of {number}: {r}")
    if e.dxf.layer != f"地块-{code}" or e.dxf.color != color or not e.closed:
        fail(f"plot {number}: layer {e.dxf.layer}, colour {e.dxf.color}, closed {e.closed}")
    if doc.layers.get(f"地块-{code}").color != color:
        fail(f"layer 地块-{code} colour {doc.layers.get(f'地块-{code}').color}")
    if corners(e) != [(float(x), float(y)) for x, y in points]:
        fail(f"outline of {number}: {corners(e)}")

# Nothing else covers the plots built from lines: the boundary refused over A-3 and the second one at 650,25
# are gone; the polyline picked and then replaced by a boundary stays, without a record.
by_place = {}
for e in plines:
    by_place.setdefault(tuple(corners(e)), []).append(e)
for place in ([(200.0, 0.0), (200.0, 50.0), (300.0, 0.0), (300.0, 50.0)],
              [(600.0, 0.0), (600.0, 50.0), (700.0, 0.0), (700.0, 50.0)]):
    if len(by_place[tuple(place)]) != 1:
        fail(f"outlines at {place}: {len(by_place[tuple(place)])}")
picked = by_place[((800.0, 0.0), (800.0, 100.0), (900.0, 0.0), (900.0, 100.0))]
if len(picked) != 1 or picked[0].has_xdata("地块类"):
    fail("the picked polyline at 800,0")

# The counter proposes 2 after plot 1.
counter = doc.rootdict["地块"]["地块编号"]
values = [value for code, value in counter.tags if code == 70]
if values != [2]:
    fail(f"counter: {values}")
print("ok")
