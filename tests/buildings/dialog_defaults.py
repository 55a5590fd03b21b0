"""The building module's dialogs (buildings, site structures, parking and turnarounds) as they first open on a
fresh install, in a metre and in a millimetre drawing (a pair is metre, millimetre): floor labels, the building
definition, fills, fences, colonnades, pergolas, steps, parking lots, cars along a curve and turnarounds."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from korvel_run import Session, check_dialog_defaults  # noqa: E402

ROWS = [
    ("ARCHFLOORSET", [], "建筑层数标注", {215: "1.00", 237: "4.00", 217: "2.00", 272: "白"}),
    ("DRAWARCH", [], "建构筑绘制",
     {235: "2", 217: "[x] 散水线", 218: "1", 219: "[ ] 装饰线", 220: "1"}),
    ("FILLARCH", [], "建筑平面和阴影填充",
     {243: "[x] 平面填充", 245: "黄", 244: "[x] 阴影填充", 246: "45", 247: "颜色 252", 248: "0.5"}),
    ("DRAWARCHFENCE", [], "绘制围墙",
     {275: ("0.5", "500"), 279: ("3.0", "3000"), 273: ("10.0", "10000"), 276: ("1.0", "1000"), 283: ("3.0", "3000"),
      278: ("1.5", "1500"), 277: ("2.0", "2000"), 284: ("3.0", "3000"), 272: "青"}),
    ("DRAWARCHPORCH", [], "绘制廊柱",
     {293: "[x] 圆柱", 294: "[ ] 方柱", 287: ("20.0", "20000"), 288: ("20.0", "20000"), 237: ("6.0", "6000")}),
    ("DRAWARCHSHINPORCH", [], "绘制花架",
     {273: ("10", "1000"), 298: ("3.0", "3000"), 299: ("1.5", "1500"), 297: ("1.5", "1500"), 329: "[x] 自动布置",
      330: "[ ] 逐个布置"}),
    ("DRAWARCHSTEP", [], "绘制台阶", {299: ("3.0", "3000"), 300: ("2.0", "2000")}),
    ("DRAWPARK", [], "绘制停车场",
     {259: "小型车类Ⅰ", 251: "平行前进停车", 325: "[x] 平行", 326: "[ ] 垂直", 255: ("9.5", "9500"),
      256: ("3.3", "3300"), 257: ("4", "4000"), 258: "0", 324: ("4.5", "4500"), 335: "[x] 默认", 272: "白"}),
    ("DISPCARONLINE", [], "沿线布置车", {348: ("5", "5000"), 353: ("5", "5000")}),
    ("DRAWTURNAROUND", [], "绘制回车场",
     {202: "1", 200: ("10", "10000"), 203: "0", 205: "0", 201: "0", 204: ("18", "18000"), 206: ("6", "6000")}),
]

check_dialog_defaults(Session(), ROWS)
print("ok")
