# Writes the drawing the plot-fill and label scripts start from (argv[1]), which the red-line script's drawing
# holds too (make_redline_plots.py): three plots and what lies around them, their records laid out as the
# system's xdata record class writes them.
#   plot 1: class R12, the square (0,0)-(100,100) with a closed building outline (40,40)-(60,60) inside it
#   plot 2: class G1, the square (200,0)-(300,100)
#   plot 3: class X1 (no main class), the square (400,0)-(500,100)
#   a circle of radius 10 about (150,200), an open polyline (0,200)-(50,200)-(50,250), and a line on the
#   pattern layer of class R that FILLPLOT is to clear away.
import sys

import ezdxf

KEYS = ["地块编号", "地块类别", "地块面积", "地块平均标高", "地块坡度", "建筑密度", "建筑控制高度", "容积率", "绿地率",
        "人口密度", "道路开口方向", "用地分类", "用地性质"]


def record(number, code, area):
    values = [str(number), code, area, "0.0", "0.0", "35.0", "40", "3.0", "30.0", "25.0", "北", "城市用地", "规划用地"]
    tags = []
    for key, value in zip(KEYS, values):
        tags += [(1002, "{"), (1000, key), (1000, value), (1002, "}")]
    return tags


def square(msp, x0, y0, x1, y1, layer="0"):
    return msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True, dxfattribs={"layer": layer})


def plots_drawing():
    doc = ezdxf.new("R2010")
    doc.appids.new("地块类")
    msp = doc.modelspace()
    plots = [(1, "R12", (0, 0, 100, 100)), (2, "G1", (200, 0, 300, 100)), (3, "X1", (400, 0, 500, 100))]
    for number, code, box in plots:
        doc.layers.add("地块-" + code)
        outline = square(msp, *box, layer="地块-" + code)
        area = (box[2] - box[0]) * (box[3] - box[1]) / 10000
        outline.set_xdata("地块类", record(number, code, "%0.4f" % area))
    square(msp, 40, 40, 60, 60)
    msp.add_circle((150, 200), 10)
    msp.add_lwpolyline([(0, 200), (50, 200), (50, 250)])
    doc.layers.add("地块-R-图案")
    msp.add_line((1000, 1000), (1010, 1000), dxfattribs={"layer": "地块-R-图案"})
    return doc


if __name__ == "__main__":
    plots_drawing().saveas(sys.argv[1])
