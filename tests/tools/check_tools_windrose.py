"""Checks what windrose.scr left: one rose at (200,100) (the cancelled one drew nothing), its 22 entities in one
group *风玫瑰: with M = 10 (the largest value) the axes reach 16M/15 from the centre, "北" and the place name
东湖 (5 high, centred) stand 17M/15 above it; 16 spokes of the larger value of each direction; the annual polygon
(colour 1, width 0.3) and the summer polygon (colour 4, width 0.3, HIDDEN), all polylines on 风玫瑰层."""
import math
import sys
from pathlib import Path

import ezdxf


def expect(condition, what):
    if not condition:
        print(f"FAILED: {what}")
        sys.exit(1)


def near(p, q):
    return abs(p[0] - q[0]) < 1e-6 and abs(p[1] - q[1]) < 1e-6


def along(length, i):
    angle = 1.5707963 + i * 0.392699075
    return (200 + length * math.cos(angle), 100 + length * math.sin(angle))


doc = ezdxf.readfile(Path(sys.argv[1]) / "out.dxf")
expect(not doc.audit().has_errors, "the drawing's audit")
groups = [sorted(g, key=lambda e: int(e.dxf.handle, 16)) for name, g in doc.groups if name.startswith("*风玫瑰")]
expect(len(groups) == 1, f"one rose, found {len(groups)}")
rose = groups[0]
expect(len(rose) == 22 and len(doc.modelspace()) == 22, f"22 entities, found {len(rose)}")
points = lambda e: [tuple(p[:2]) for p in e.get_points()]
m = 10
expect(near(points(rose[0])[0], (200 - 16 * m / 15, 100)) and near(points(rose[0])[1], (200 + 16 * m / 15, 100)),
       "the horizontal axis")
expect(near(points(rose[1])[0], (200, 100 - 16 * m / 15)) and near(points(rose[1])[1], (200, 100 + 16 * m / 15)),
       "the vertical axis")
for text, content, x in [(rose[2], "北", 200), (rose[3], "东湖", 200 - 8 * m / 15)]:
    expect(text.dxf.text == content and text.dxf.height == 5 and text.dxf.halign == 1 and text.dxf.valign == 2
           and near(text.dxf.align_point, (x, 100 + 17 * m / 15)) and text.dxf.style == "风玫瑰", f"text {content}")
annual = [10, 0, 0, 0, 4] + [0] * 11
summer = [6] + [0] * 7 + [8] + [0] * 7
for i in range(16):
    spoke = points(rose[4 + i])
    expect(near(spoke[0], (200, 100)) and near(spoke[1], along(max(annual[i], summer[i]), i)), f"spoke {i}")
for e, values, color, linetype in [(rose[20], annual, 1, "Continuous"), (rose[21], summer, 4, "HIDDEN")]:
    expect(e.closed and e.dxf.color == color and e.dxf.linetype == linetype and e.dxf.const_width == 0.3,
           f"polygon colour {color}")
    expect(all(near(p, along(v, i)) for i, (p, v) in enumerate(zip(points(e), values))), f"polygon {color}")
expect(all(e.dxf.layer == "风玫瑰层" for e in rose if e.dxftype() == "LWPOLYLINE"), "the rose's layer")
expect("风玫瑰层" in doc.layers and "HIDDEN" in doc.linetypes, "the layer and the linetype")
print("ok")
