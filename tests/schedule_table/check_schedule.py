"""Reads the saved schedule back and checks that its grid lines and texts lie where the table's settings put
them: column lines at x = 0, 10, 30, 60 and row lines at y = 0, -8, -16, the outer four wider and red, cell
texts centred in their cells, the caption above and the note below, all on the table's layer."""
import math
import sys

import ezdxf


def close(a, b):
    return all(math.isclose(x, y, abs_tol=1e-6) for x, y in zip(a, b))


doc = ezdxf.readfile(sys.argv[1])
errors = []
if doc.audit().has_errors:
    errors.append("audit reports errors")
msp = doc.modelspace()

lines = [e for e in msp if e.dxftype() == "LWPOLYLINE"]
expected_lines = [((x, 0), (x, -16)) for x in (0, 10, 30, 60)] + [((0, y), (60, y)) for y in (0, -8, -16)]
frame = {0, 3, 4, 6}
if len(lines) != len(expected_lines):
    errors.append(f"{len(lines)} grid lines, expected {len(expected_lines)}")
for k, (line, (a, b)) in enumerate(zip(lines, expected_lines)):
    points = [p[:2] for p in line.get_points("xy")]
    width = line.dxf.const_width if line.dxf.hasattr("const_width") else 0.0
    want_width, want_colour = (0.3, 1) if k in frame else (0.1, 8)
    if len(points) != 2 or not close(points[0], a) or not close(points[1], b):
        errors.append(f"line {k}: {points}, expected {a} {b}")
    if not math.isclose(width, want_width) or line.dxf.color != want_colour:
        errors.append(f"line {k}: width {width} colour {line.dxf.color}")
    if line.dxf.layer != "苗木表":
        errors.append(f"line {k} on layer {line.dxf.layer}")

texts = {e.dxf.text: e for e in msp if e.dxftype() == "TEXT"}
expected_texts = {
    "名称": ((5, -4), 2, 1, 5, "表格文字"), "规格": ((20, -4), 2, 1, 5, "表格文字"),
    "数量": ((45, -4), 2, 1, 5, "表格文字"), "银杏": ((5, -12), 2, 1, 5, "表格文字"),
    "12.5": ((20, -12), 2, 1, 5, "表格文字"), "2024": ((45, -12), 2, 1, 5, "表格数字"),
    "苗木表": ((30, 15), 2, 1, 10, "表格文字"), "注:单位为米": ((0, -20.5), 2, 0, 3, "表格文字"),
}
if sorted(texts) != sorted(expected_texts):
    errors.append(f"texts {sorted(texts)}")
for text, (point, valign, halign, height, style) in expected_texts.items():
    e = texts.get(text)
    if e is None:
        continue
    got = (tuple(e.dxf.align_point)[:2], e.dxf.valign, e.dxf.halign, e.dxf.height, e.dxf.style)
    if not close(got[0], point) or got[1:4] != (valign, halign, height) or got[4] != style:
        errors.append(f"{text}: {got}")
    if not math.isclose(e.dxf.width, 0.7) or e.dxf.layer != "苗木表":
        errors.append(f"{text}: width {e.dxf.width} layer {e.dxf.layer}")

groups = [g for _, g in doc.groups]
sizes = sorted(len(list(g)) for g in groups)
if sizes != [6, 7]:
    errors.append(f"group sizes {sizes}")

for e in errors:
    print(e)
sys.exit(1 if errors else 0)
