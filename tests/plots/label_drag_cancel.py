"""PLOTATTRDIM when the label's drag is cancelled at 指定标注点: this system draws the label for the drag at the
origin and erases it again, so a cancelled placement leaves nothing (no texts, no lines, no knock-out outline)
and 选择地块 asks for the next plot; the next plot's label is placed where it is picked. Plots 1 (0, 0)-(100, 100)
and 2 (200, 0)-(300, 100), in a metre and a millimetre drawing, with and without the knock-out (the label drawn for a drag leaves no group behind
either: only the placed label's lines and texts are grouped); the label shows
地块编号 and 地块类别 "左右" one per line (2 rows, 2 columns), text height 4 (4000 in millimetres), its top-left
corner at the picked point (210, 90)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, expect  # noqa: E402

KEYS = ["地块编号", "地块类别", "地块面积", "地块平均标高", "地块坡度", "建筑密度", "建筑控制高度", "容积率", "绿地率",
        "人口密度", "道路开口方向", "用地分类", "用地性质"]


def build(doc, k):
    doc.appids.new("地块类")
    msp = doc.modelspace()
    for number, code, x in ((1, "R2", 0), (2, "G1", 200)):
        outline = msp.add_lwpolyline([(x * k, 0), ((x + 100) * k, 0), ((x + 100) * k, 100 * k), (x * k, 100 * k)],
                                     close=True)
        values = [str(number), code, "1.0000", "0", "0", "0", "0", "0", "0", "0", "北", "城市用地", "规划用地"]
        tags = []
        for key, value in zip(KEYS, values):
            tags += [(1002, "{"), (1000, key), (1000, value), (1002, "}")]
        outline.set_xdata("地块类", tags)


session = Session()
for unit, k in (("m", 1.0), ("mm", 1000.0)):
    for knock_out in (0, 1):
        name = f"label_{unit}_{knock_out}"
        script = ["PLOTATTRDIM", "@set 222 1", "@set 223 4", f"@check 282 {knock_out}", "@check 245 0 1",
                  "@check 245 1 1", "@click 1",
                  f"{50 * k:g},{50 * k:g}", "@click 1", f"drag {20 * k:g},{20 * k:g}", "*cancel*",
                  f"{250 * k:g},{50 * k:g}", "@click 1", f"drag {220 * k:g},{80 * k:g}", f"{210 * k:g},{90 * k:g}",
                  "*cancel*"]
        out = session.run(name, script, session.drawing(f"start_{unit}", unit, build))
        expect("指定标注点:*取消*\n选择地块:" in out, f"{name}: the next plot is asked for after Esc")
        doc = session.saved(name)
        msp = doc.modelspace()
        groups = sorted(len(list(group)) for _, group in doc.groups)
        expect(groups == [4, 6], f"{name}: the groups {groups}, not the label's texts and lines")
        texts = sorted((t.dxf.text, round(t.dxf.height / k, 6)) for t in msp.query("TEXT"))
        expect(texts == sorted([("2", 4.0), ("G1", 4.0), ("地块类别", 4.0), ("地块编号", 4.0)]),
               f"{name}: the labels' texts {texts}")
        # The table's lines: 2 columns 9 x 4 wide and 2 rows 1.8 x 4 high below and right of (210, 90).
        lines = sorted(tuple((round(p[0] / k, 6), round(p[1] / k, 6)) for p in e.get_points("xy"))
                       for e in msp.query("LWPOLYLINE") if e.dxf.layer == "地块属性标注")
        expect(lines == sorted([((210, 90), (210, 75.6)), ((246, 90), (246, 75.6)), ((282, 90), (282, 75.6)),
                                ((210, 90), (282, 90)), ((210, 82.8), (282, 82.8)), ((210, 75.6), (282, 75.6))]),
               f"{name}: the label's lines {lines}")
        outlines = [e for e in msp.query("LWPOLYLINE") if not e.has_xdata("地块类") and e.dxf.layer != "地块属性标注"]
        expect(len(outlines) == knock_out, f"{name}: {len(outlines)} knock-out outlines")
        if knock_out:
            corners = [(round(p[0] / k, 6), round(p[1] / k, 6)) for p in outlines[0].get_points("xy")]
            expect(corners[:4] == [(210, 90), (210, 90 - 14.4), (282, 90 - 14.4), (282, 90)], f"{name}: {corners}")
print("ok")
