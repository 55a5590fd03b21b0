"""CREATE8WORD: seven closed six-vertex outlines at (100,0), the bottom bar and the top bar as worked by hand for
the start sizes; at (200,0) the same figure twice as large; the dialog's refusals and defaults as printed."""
import sys

from edit_check import read_drawing

run = sys.argv[1]
doc = read_drawing(run)
outlines = list(doc.modelspace().query("LWPOLYLINE"))
assert len(outlines) == 14, len(outlines)
for outline in outlines:
    assert outline.closed and len(outline) == 6

def points(outline):
    return [(round(x, 3), round(y, 3), round(b, 4)) for x, y, b in outline.get_points("xyb")]

bottom = [(102.479, 2.0, 0), (101.004, 0.649, 0.156), (102.183, 0.0, 0), (106.167, 0.0, 0.1376),
          (107.247, 0.525, 0), (105.896, 2.0, 0)]
top = [(103.854, 18.0, 0), (102.503, 19.475, -0.1376), (103.582, 20.0, 0), (107.567, 20.0, -0.156),
       (108.746, 19.351, 0), (107.271, 18.0, 0)]
assert points(outlines[0]) == bottom, points(outlines[0])
assert points(outlines[6]) == top, points(outlines[6])
# Every size doubled: the same outline scaled by 2 about the base point, with the same bulges.
for small, large in zip(outlines[:7], outlines[7:]):
    for (sx, sy, sb), (lx, ly, lb) in zip(small.get_points("xyb"), large.get_points("xyb")):
        assert abs((lx - 200) - 2 * (sx - 100)) < 1e-9 and abs(ly - 2 * sy) < 1e-9 and abs(lb - sb) < 1e-9

with open(f"{run}/stdout.txt", encoding="utf-8") as f:
    out = f.read()
assert "[message box] 倾角输入错误: 倾角应该在0--90之间" in out
assert out.count("命令退出!") == 2, out.count("命令退出!")
# The last run shows the sizes kept from the one before, the gap as its size.
last = out[out.rindex("[dialog 102]  8 生成对话框\n"):]
for field, value in (("207", "40"), ("208", "16"), ("209", "85"), ("210", "4"), ("211", "0.8")):
    assert f"  {field}: {value}\n" in last, (field, last)
print("create8word ok")
