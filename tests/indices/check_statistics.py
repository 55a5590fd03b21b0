# The statistics of the site make_site.py draws, by hand:
#   floor areas 1200 + 300 + 800 = 2300 (居住 1200, 公建 300, 工业 800); footprints 400 + 200 + 400 = 1000
#   the red line 200 x 100 = 20000
#   the plot: 0.6 ha = 6000; footprints inside 600 -> 10.00%; floor areas inside 1500 -> 25.00%
#   the red line's green: roads 60 x 8.25 = 495; buildings pushed out by 1.5: 23 x 23 + 23 x 13 + 23 x 23 = 1357;
#   20000 - 495 - 1357 = 18148 -> 90.74%
# Every dialog shows its fields as they change; nothing is left in the drawing.
import sys

import ezdxf

run = sys.argv[1]
out = open(run + "/stdout.txt", encoding="utf-8").read()


def fields(caption):
    start = out.index("] " + caption + "\n")
    end = out.index("] " + caption + " -> ", start)
    shown = {}
    for line in out[start:end].splitlines():
        line = line.strip()
        if ": " in line and line.split(": ")[0].isdigit():
            key, value = line.split(": ", 1)
            shown[int(key)] = value
    return shown


expected = {
    "统计建构筑面积---单位(平方米)": {210: "2300", 215: "1200", 216: "300", 217: "800"},
    "统计建构筑占地面积---单位(平方米)": {210: "1000", 215: "400", 216: "200", 217: "400"},
    "统计总用地面积--单位(平方米)": {210: "20000"},
    "统计地块建筑密度--单位(平方米)": {223: "R21", 224: "6000", 225: "600", 226: "10.00%"},
    "统计地块建筑容积率--单位(平方米)": {223: "R21", 224: "6000", 228: "1500", 226: "25.00%"},
    "统计地块绿地率--单位(平方米)": {223: "规划红线", 224: "20000", 225: "18148", 235: "90.74%"},
    "统计绿化面积--单位(平方米)": {229: "20000.00", 230: "495.00", 228: "1357.00", 231: "18148.00"},
}
for caption, values in expected.items():
    shown = fields(caption)
    for key, value in values.items():
        assert shown.get(key) == value, (caption, key, shown.get(key), value)

doc = ezdxf.readfile(run + "/out.dxf")
assert not doc.audit().has_errors, "audit errors"
outlines = sorted(tuple(round(v, 6) for p in e.get_points("xy") for v in p) for e in doc.modelspace()
                  if e.dxftype() == "LWPOLYLINE")
assert outlines == sorted([(0, 0, 200, 0, 200, 100, 0, 100), (20, 20, 120, 20, 120, 80, 20, 80),
                           (30, 30, 50, 30, 50, 50, 30, 50), (60, 30, 80, 30, 80, 40, 60, 40),
                           (150, 20, 170, 20, 170, 40, 150, 40), (130, 90, 190, 90)]), outlines
assert [e.dxftype() for e in doc.modelspace() if e.dxftype() != "LWPOLYLINE"] == []
print("ok")
