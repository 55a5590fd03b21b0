"""The analysis-line dialog as it first opens, in a metre and a millimetre drawing: width 6 (6000), dash and gap
factors 0.5, line-width factor 0.05, shadow length 0.8 (800), colour item 3 (青), arrows, fill, shadow and
border shown, shadow direction 145."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("SIGHTANALYSELINE", [], "景观分析线",
     {202: ("6", "6000"), 203: "0.5", 204: "0.5", 205: "0.5", 206: "0.05", 207: ("0.8", "800"), 208: "青",
      209: "显示", 210: "实心", 211: "显示", 212: "显示", 213: "145"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
