# The area schedules CALARCHAREA drew: one table per form, each with its totals line as the note (areas by
# hand: footprints 200 + 450 + 80 = 730, floor areas 1000 + 1350 + 240 = 2590), the status columns of forms
# four to six, a row moved up in form six, and the cancelled drag's table left at the origin.
import collections
import sys

import ezdxf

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
