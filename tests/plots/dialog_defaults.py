"""The plot module's dialogs as they first open on a fresh install, in a metre and in a millimetre drawing: plot
creation with the settings record's defaults (the first plot number, 规划用地, 城市用地, density 35.0, height 40,
floor-area ratio 3.0, green ratio 30.0), the two fill dialogs (pattern ticked, colour block not, the pattern
colour opening on colour index 7, scale 50.0, angle 0.0) and the label dialog ("左右", 2 per line, height 5)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

FILL = {244: "[ ] 色块填充", 224: "红", 243: "[x] 图案填充", 221: "白", 222: "50.0", 223: "0.0"}

ROWS = [
    ("CREATEPOLT", [], "地块生成",
     {205: "1", 221: "规划用地", 220: "城市用地", 207: "0.0000", 208: "0.0", 209: "0.0", 210: "35.0", 211: "40",
      212: "3.0", 213: "30.0"}),
    ("FILLSPLOT", [], "地块填充", FILL),
    ("FILLTPLOT", [], "地块填充", {**FILL, 229: "[x] 填充子项"}),
    ("PLOTATTRDIM", [], "地块标注", {246: "[x] 左右", 247: "[ ] 上下", 222: "2", 223: "5", 282: "[ ] 填充图案挖空"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
