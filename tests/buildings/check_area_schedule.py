# The area schedules CALARCHAREA drew: one table per form, each with its totals line as the note (areas by
# hand: footprints 200 + 450 + 80 = 730, floor areas 1000 + 1350 + 240 = 2590), the status columns of forms
# four to six, a row moved up in form six, and the cancelled drag's table left at the origin.
import collections
import sys
from pathlib import Path

import ezdxf

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from dialog_log import printed, shown  # noqa: E402

doc = ezdxf.readfile(sys.argv[1] + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
texts = [e for e in doc.modelspace() if e.dxftype() == "TEXT" and e.dxf.layer == "建筑表"]
contents = collections.Counter(t.dxf.text for t in texts)
assert contents["建筑面积统计表"] == 7, contents["建筑面积统计表"]
notes = [t.dxf.text for t in texts if t.dxf.text.startswith("合计")]
assert collections.Counter(notes) == collections.Counter([
    "合计占地面积为: 730.000",
    "合计建筑面积为: 2590.000",
    "合计占地面积为: 730.000 建筑面积为:2590.000",
    "合计占地面积为: 730.0",
    "合计建筑面积为: 2590.000",
    "合计占地面积为: 730.000 建筑面积为:2590.000",
    "合计占地面积为: 730.000",
]), notes
assert contents["原有占地面积m2"] == 2 and contents["规划建筑面积m2"] == 2, contents


def table_at(x, y):
    # The texts of the table whose top-left corner is (x, y): right of it and below it.
    return [t for t in texts if x <= t.dxf.align_point.x <= x + 350 and y - 60 <= t.dxf.align_point.y <= y]


def by_height(table, names):
    return [t.dxf.text for t in sorted((t for t in table if t.dxf.text in names), key=lambda t: -t.dxf.align_point.y)]


# Form one lists the buildings by number with their footprints.
one = table_at(0, -100)
assert by_height(one, {"甲", "乙", "丙"}) == ["甲", "乙", "丙"]
assert {"200.000", "450.000", "80.000"} <= {t.dxf.text for t in one}
# Form four: footprints with one decimal in the columns of their statuses (原有, 新建, 规划 left to right).
four = table_at(0, -300)
x_of = {t.dxf.text: t.dxf.align_point.x for t in four}
assert x_of["450.0"] < x_of["200.0"] < x_of["80.0"], x_of
# Form six: the second row moved up.
six = table_at(800, -300)
assert by_height(six, {"甲", "乙", "丙"}) == ["乙", "甲", "丙"], by_height(six, {"甲", "乙", "丙"})
assert {"1350.000", "1000.000", "240.000"} <= {t.dxf.text for t in six}
# The cancelled one stayed where it was drawn.
origin = table_at(0, 0)
assert by_height(origin, {"甲", "乙", "丙"}) == ["甲", "乙", "丙"]
assert doc.layers.has_entry("建筑表")
print("ok", len(texts), "table texts")

# The dialog's grid and totals line as each 计算 (and, in form six, the row moved up) showed them, by hand:
# 甲 new, 20 x 10 on 5 floors; 乙 existing, 30 x 15 on 3; 丙 planned, 10 x 8 on 3.
lines = printed(sys.argv[1])
FIRST = ["1 | 甲 | 200.000 | ", "2 | 乙 | 450.000 | ", "3 | 丙 | 80.000 | "]
SIX = ["1 | 甲 |  | 200.000 |  |  | 1000.000 |  | ", "2 | 乙 | 450.000 |  |  | 1350.000 |  |  | ",
       "3 | 丙 |  |  | 80.000 |  |  | 240.000 | "]
computed = [
    (FIRST, "合计占地面积为: 730.000"),
    (["1 | 甲 | 1000.000 | ", "2 | 乙 | 1350.000 | ", "3 | 丙 | 240.000 | "], "合计建筑面积为: 2590.000"),
    (["1 | 甲 | 200.000 | 1000.000 | ", "2 | 乙 | 450.000 | 1350.000 | ", "3 | 丙 | 80.000 | 240.000 | "],
     "合计占地面积为: 730.000 建筑面积为:2590.000"),
    (["1 | 甲 |  | 200.0 |  | ", "2 | 乙 | 450.0 |  |  | ", "3 | 丙 |  |  | 80.0 | "], "合计占地面积为: 730.0"),
    (["1 | 甲 |  | 1000.000 |  | ", "2 | 乙 | 1350.000 |  |  | ", "3 | 丙 |  |  | 240.000 | "],
     "合计建筑面积为: 2590.000"),
    (SIX, "合计占地面积为: 730.000 建筑面积为:2590.000"),
    (FIRST, "合计占地面积为: 730.000"),
]
at = 0
for form, (rows, total) in enumerate(computed, 1):
    stop = "@cell 310 2 0 2" if form == 6 else "@click 215"
    grid, end = shown(lines[at:], 310, "@click 305", stop)
    note, _ = shown(lines[at:], 319, "@click 305", stop)
    assert grid[1:] == rows and note == [total], (form, grid, note)
    at += end
moved, _ = shown(lines, 310, "@click 321", "@click 215")
assert moved[1:] == [SIX[1], SIX[0], SIX[2]], moved
