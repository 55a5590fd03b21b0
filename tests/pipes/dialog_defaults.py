"""The pipeline module's dialogs as they first open on a fresh install, in a metre and in a millimetre drawing:
the drawing dialog with the settings record's offer (width 0.25, 污水, W, DN 500, outer diameter 600, elevations
0) and the label dialog (side label, no content ticked)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("DRAWPIPELINE", [], "管线布置",
     {356: "0.25", 347: "污水", 348: "W", 315: "500", 366: "600", 319: "0", 322: "0"}),
    ("PIPEDIM", [], "管线标注",
     {339: "[x] 侧面标注", 340: "[ ] 引出标注", 357: "[ ] 管线名称", 334: "[ ] 管线代号", 335: "[ ] 管线通径",
      358: "[ ] 最大外径", 337: "[ ] 管线长度", 338: "[ ] 管线坡度", 336: "[ ] 管线说明"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
