# Writes the drawing the index scripts start from (argv[1]), the records laid out as the system's xdata record
# class writes them:
#   a planning red line, the rectangle (0,0)-(200,100)
#   a plot of class R21 and 0.6 ha, the rectangle (20,20)-(120,80), inside the red line
#   buildings: (30,30)-(50,50) 居住, floor 1200, footprint 400, and (60,30)-(80,40) 公建, floor 300, footprint 200,
#   inside the plot; (150,20)-(170,40) 工业, floor 800, footprint 400, outside the plot
#   a road centre line (130,90)-(190,90) of total width 8.25, outside the plot
import sys

import ezdxf


def record(*pairs):
    tags = []
    for key, value in zip(pairs[::2], pairs[1::2]):
        tags += [(1002, "{"), (1000, key), (1000, value), (1002, "}")]
    return tags


def rectangle(msp, x0, y0, x1, y1):
    return msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True)


doc = ezdxf.new("R2010")
for app in ("规划红线", "地块类", "建筑类", "道路中心线"):
    doc.appids.new(app)
msp = doc.modelspace()
rectangle(msp, 0, 0, 200, 100).set_xdata("规划红线", record("红线", "tarvoPlot"))
rectangle(msp, 20, 20, 120, 80).set_xdata("地块类", record("地块编号", "1", "地块类别", "R21", "地块面积", "0.6000"))
buildings = [((30, 30, 50, 50), "居住", "1200.0000", "400.0000"), ((60, 30, 80, 40), "公建", "300.0000", "200.0000"),
             ((150, 20, 170, 40), "工业", "800.0000", "400.0000")]
for number, (box, sort, floor, footprint) in enumerate(buildings, 1):
    rectangle(msp, *box).set_xdata("建筑类", record("建筑编号", str(number), "建筑分类", sort, "建筑面积", floor,
                                                   "占地面积", footprint))
msp.add_lwpolyline([(130, 90), (190, 90)]).set_xdata("道路中心线", record("道路等级", "支路", "道路总宽度", "8.25"))
doc.saveas(sys.argv[1])
