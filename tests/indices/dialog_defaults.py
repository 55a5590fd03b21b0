"""The planning-index dialogs as they first open on a fresh install, in a metre and in a millimetre drawing:
every figure is empty until something is chosen."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

TOTALS = {210: "", 215: "", 216: "", 217: ""}

ROWS = [
    ("CALCONSTRUCTJZAREA", [], "统计建构筑面积---单位(平方米)", TOTALS),
    ("CALCONSTRUCTZDAREA", [], "统计建构筑占地面积---单位(平方米)", TOTALS),
    ("CALGHPOLTAREA", [], "统计总用地面积--单位(平方米)", {210: ""}),
    ("CALPOLTARCHDENSITY", [], "统计地块建筑密度--单位(平方米)", {223: "", 224: "", 225: "", 226: ""}),
    ("CALPOLTARCHCUBAGE", [], "统计地块建筑容积率--单位(平方米)", {223: "", 224: "", 228: "", 226: ""}),
    ("CALVIRESCENCERADIO", [], "统计地块绿地率--单位(平方米)", {223: "", 224: "", 225: "", 235: ""}),
    ("CALVIRESCENCEAREA", [], "统计绿化面积--单位(平方米)", {229: "", 230: "", 228: "", 231: ""}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
