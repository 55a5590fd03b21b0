# The table maker's script: a 2 x 4 plant list with its caption at 100,200 and a one-cell table at 300,100,
# text height 3.5 (u = 7: rows of 20 pixels are 7 x 20 / 18 high, columns of 60 pixels 60 x 7 / 15 = 28 wide),
# frame lines 0.5 wide in red, grid lines 0 wide in white; the cancelled table left nothing.
import sys
from pathlib import Path

import ezdxf

run = Path(sys.argv[1])
doc = ezdxf.readfile(run / "out.dxf")
assert not doc.audit().has_errors, "audit"
msp = doc.modelspace()
row = 7 * 20 / 18


def close(a, b):
    return abs(a - b) < 1e-6


lines = []
for e in msp.query("LWPOLYLINE"):
    (x0, y0), (x1, y1) = [p[:2] for p in e.get_points()]
    lines.append(((x0, y0, x1, y1), e.dxf.const_width, e.dxf.color))


def line(x0, y0, x1, y1):
    found = [l for l in lines if all(close(a, b) for a, b in zip(l[0], (x0, y0, x1, y1)))]
    assert len(found) == 1, f"one line {x0},{y0} - {x1},{y1}: {found}"
    return found[0][1:]


xs = [100, 128, 156, 184, 212]
ys = [200, 200 - row, 200 - 2 * row]
for i, x in enumerate(xs):
    frame = i in (0, len(xs) - 1)
    assert line(x, 200, x, ys[-1]) == ((0.5, 1) if frame else (0, 7)), x
for j, y in enumerate(ys):
    frame = j in (0, len(ys) - 1)
    assert line(100, y, 212, y) == ((0.5, 1) if frame else (0, 7)), y
# The one-cell table.
for x0, y0, x1, y1 in [(300, 100, 300, 100 - row), (328, 100, 328, 100 - row), (300, 100, 328, 100),
                       (300, 100 - row, 328, 100 - row)]:
    assert line(x0, y0, x1, y1) == (0.5, 1)
assert len(lines) == 12, "nothing of the cancelled table stays"

texts = {t.dxf.text: t for t in msp.query("TEXT")}
assert sorted(texts) == sorted(["名称", "规格", "数量", "备注", "香樟", "Φ12", "12", "苗木表", "草坪"]), sorted(texts)
centres = {"名称": (114, 200 - row / 2), "规格": (142, 200 - row / 2), "数量": (170, 200 - row / 2),
           "备注": (198, 200 - row / 2), "香樟": (114, 200 - 1.5 * row), "Φ12": (142, 200 - 1.5 * row),
           "12": (170, 200 - 1.5 * row), "草坪": (314, 100 - row / 2)}
for text, (x, y) in centres.items():
    t = texts[text]
    assert close(t.dxf.height, 3.5), text
    assert close(t.dxf.align_point[0], x) and close(t.dxf.align_point[1], y), (text, t.dxf.align_point)
assert texts["12"].dxf.style == "Standard" and texts["香樟"].dxf.style == "默认风格"
assert close(texts["苗木表"].dxf.height, 5.25)
print("table maker ok")
