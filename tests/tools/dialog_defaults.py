"""The tools module's dialogs as they first open on a fresh install, in a metre and in a millimetre drawing: the
area statistics (closed entities, totals 0.0, precision "0.00", area in M2 ticked, perimeter in M not, text and
layer ticked), the figure-eight sizes (20, 8, 85, 2, 0.4) and the wind rose's place name."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("CALHATCHAREA", [], "面积统计",
     {590: "[x] 闭合实体", 591: "[ ] 填充实体", 589: "0.0", 593: "0.0", 611: "0.00", 596: "[x] 面积:", 612: "M2",
      598: "[ ] 周长:", 613: "M", 600: "[x] 文字:", 603: "[x] 层名:"}),
    ("CREATE8WORD", [], " 8 生成对话框", {207: "20", 208: "8", 209: "85", 210: "2", 211: "0.4"}),
    ("MAKEWINDROSE", [], "风玫瑰生成器", {211: "北京"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
