"""The planting module's dialogs (planting, paths and structures, schedules and fills) as they first open on a
fresh install, in a metre and in a millimetre drawing: the settings record's defaults, and the millimetre
values the dialogs show in their place (a pair is metre, millimetre)."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("DRAWARBORFRUTEX", [], "绘制乔木、灌木", {200: "常绿阔叶林"}),
    ("DRAWGREENFENSE", [], "绘制绿篱", {200: "自然形绿篱"}),
    ("DRAWGRASSLAWN", [], "绘制草坪", {207: "选择", 208: "10"}),
    ("FILLGRASSLAWN", [], "填充草坪", {208: "10", 258: "0.0"}),
    ("DRAWBAMBOO", [], "绘制竹类", {200: "选择", 208: "10"}),
    ("DRAWFLOWER", [], "绘制花", {207: "选择", 208: "10"}),
    ("DRAWTREESHADOW", [], "树木阴影绘制", {222: "45", 226: "颜色 252"}),
    ("REGIONDISPOSETREE", [], "区域布置树", {279: "4", 280: "4", 281: ("3", "3000"), 282: ("3", "3000")}),
    ("DRAWSTEPROAD", [], "绘制台阶道路", {264: ("3", "3000"), 265: ("0.4", "400"), 267: "18", 266: ("1.8", "1800")}),
    ("DRAWTARVOROAD", [], "绘制自由小路", {233: ("2", "2000"), 400: "不变", 234: "[x] 路边线"}),
    ("DRAWLINEROAD", [], "直道绘制", {306: "[ ] 上", 307: "[x] 中", 308: "[ ] 下", 304: ("1.5", "1500"), 302: "0.35"}),
    ("DRAWTRAVELPORCH", [], "绘制游廊", {307: "[x] 中", 304: ("3", "3000"), 312: ("0.2", "200")}),
    ("DISLAMPONLINE", [], "沿线布置路灯", {324: "0", 325: "0"}),
    ("DRAWGRAVELROAD", [], "绘制碎石路", {233: ("5", "5000"), 234: "[x] 路边线"}),
    ("DRAWTINGBU", [], "绘制汀步", {233: ("1", "1000"), 269: ("0.15", "150")}),
    ("DRAWRAILROAD", [], "绘制铁路", {233: ("0.5", "500"), 331: ("4", "4000")}),
    ("DRAWPIPE", [], "管线绘制", {302: "0.35", 226: "白", 301: "Continuous"}),
    ("DRAWBRIDGE", [], "绘制桥梁", {200: "人行桥", 213: ("2", "2000"), 214: ("0.1", "100"), 215: "[x] 绘制阶梯",
                                   216: ("0.1", "100"), 224: "5"}),
    ("DRAWWATERBANK", [], "绘制水域", {405: "[x] 单线", 406: "[ ] 多线", 415: ("1", "1000")}),
    ("FILLPATTERN", [], "图案填充对话框", {200: "选择", 220: "预制砼板1", 226: "黄", 261: "[ ] 图案位移"}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
