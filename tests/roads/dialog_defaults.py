"""The road module's dialogs as they first open on a fresh install, in a metre and in a millimetre drawing (a
pair is metre, millimetre): the road dialog with 近期, 城市型, 主干路 and its standard widths, the default radii
and the corner centre-line radius that follows from them (18 + (32 + 32) / 2); the flare and lay-by sizes; the
belts' sizes; the roadside planting distances; the cross-section; the fills."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("DRAWROAD", [], "道路绘制对话框",
     {202: "近期", 203: "城市型", 204: "主干路", 332: "[x] 道路左右对称", 205: ("80", "80000"), 206: ("32", "32000"),
      207: ("32", "32000"), 208: ("8", "8000"), 209: ("8", "8000"), 230: "内圆外圆", 211: ("18", "18000"),
      214: ("10", "10000"), 228: "内中外均尖角", 213: ("50", "50000"), 215: ("18", "18000"), 216: ("10", "10000"),
      328: "0", 329: "0.3", 330: "0"}),
    ("DRAWROADBUGLE", [], "绘制喇叭口\u3000", {266: ("20", "20000"), 267: ("10", "10000"), 268: ("5", "5000")}),
    ("DRAWROADHARBOR", [], "绘制车港", {322: ("3", "3000"), 323: ("5", "5000"), 324: ("3", "3000"), 325: ("2", "2000")}),
    ("DRAWFGDAUTO", [], "绘制分隔带",
     {271: "[x] 中分隔带", 273: "[x] 边分隔带", 274: ("2.0", "2000"), 277: ("25.0", "25000"), 298: ("4.0", "4000"),
      276: ("33.5", "33500"), 278: ("8.0", "8000")}),
    ("DISPOSETREEONTHEWAY", [], "绿化沿路布置", {276: ("2.0", "2000"), 278: ("15.0", "15000"), 203: "城市型", 204: "主干路"}),
    ("DISPOSETREEONTHELINE", [], "绿化沿线布置", {276: ("2.0", "2000"), 278: ("15.0", "15000")}),
    ("DRAWTRANSECT", [], "道路断面生成器",
     {236: "A-A", 249: "500", 267: "一块板型", 241: ("32", "32000"), 242: ("32", "32000"), 246: ("8", "8000"),
      247: ("8", "8000"), 205: ("80", "80000")}),
    ("ROADCOLORFILL", [], "道路色块填充", {260: "绿", 261: "黄", 203: "城市型", 204: "主干路"}),
    ("ROADHINTFILL", [], "道路示意填充", {306: "ACAD_ISO02W100", 304: "白", 249: "3"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
