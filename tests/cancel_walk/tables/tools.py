"""The tools module (tarvoTools: the tools frame and the drawing edit tools): its commands cancelled in the
site's part from x 10000: a closed rectangle (10000,0)-(10012.5,10); the rectangle (10100,0)-(10200,60) hatched
with ANSI31 round a circle of radius 5 at (10150,30); lines (10000,100)-(10030,100)-(10030,130) meeting at a
corner; a circle of radius 5 at (10050,100); references of the block 桌 at (10000,200) and (10010,200); a text
5 high at (10000,300); an open polyline (10000,400)-(10020,400)-(10020,420); a line (10000,500)-(10010,500)."""

ROWS = [
    ("CALHATCHAREA", [], {"end": "dialog"}),
    ("MAKEWINDROSE", ["@set 211 东湖"], {"end": "dialog"}),
    ("MEASUREDISTANCE", ["10000,0"]),
    ("MEASUREDISTANCE", ["S", "10005,0"]),
    # A leader label is placed once its direction drag ends, Esc or not (the last direction holds).
    ("MEASUREAREA", ["10005,0", "Y", "10000,5"]),
    ("SAVEVIEWWINDOW", []),
    ("NEWTABLE", [], {"end": "dialog"}),
    ("NEWTABLE", ["@click 32770", "@set 216 3"], {"end": "dialog"}),
    ("MAKEHATCHBOUND", ["W", "10090,-10", "10210,70"]),
    ("ADJUSTHATCHARRAY", ["W", "10090,-10", "10210,70", "", "10150,20"]),
    ("CAVERNHATCH", []),
    ("REMOVELOOPHATCH", []),
    ("EDITFILLHATCH", [], {"end": "dialog"}),
    ("CLIPCIRCLEANGLE", ["", "10010,100"]),
    ("TRANSVCIRCELANGLE", []),
    ("CREATE8WORD", ["@click 1"]),
    ("CONVERGEENTITY", ["W", "9990,90", "10040,140"]),
    ("PEDITFPLINE", ["10010,400"]),
    # Esc at the width of LINEWEIGHTADJUST or the radius of MODIFYRADIUS applies the default shown.
    ("LINEWEIGHTADJUST", ["10010,400"]),
    ("TEXTADJUST", ["4", "10001,301"]),
    ("DISPOSEALONGLINE", ["10001,200", ""]),
    ("ZAXISCOPY", ["", "10005,500"]),
    # The new block of REPLACEBLOCK is defined as soon as its objects are selected.
    ("REPLACEBLOCK", ["10001,200"]),
    ("SCALEBLOCK", ["10001,200", ""]),
    ("OUTLINEOFPLINE", []),
    # Esc at the distance of a double offset takes the default and offsets (the walk stops at the pick).
    ("LINEBOTHOFFEST", []),
    ("LINETEAMOFFEST", ["10005,500", "", "3", "1"]),
    ("MODIFYRADIUS", ["10050,105"]),
    ("MODIFYBLOCKCOLOR", ["10001,200", ""], {"end": "dialog"}),
    ("DRAWTARVOLINE", ["10000,600", "drag 10010,600"]),
    ("DRAWFRONTORDER", ["10001,200"]),
    ("DRAWBACKORDER", ["10001,200"]),
    ("ADJUSTDRAWORDER", [], {"end": "dialog"}),
    ("PARKSAVE", ["@set 242 ./part", "@click 244", "9990,-10"]),
    ("MAKENONAMEBLOCK", ["10050,105"]),
    ("CALBLOCKNUM", ["10001,200"]),
    ("SETZAXISCOORDINATE", ["2", "9990,-10"]),
    ("ZAXISMOVE", ["", "10005,500"]),
    ("ADDDELBLOCKREFOBJECT", ["10001,200"]),
]

NOT_DRIVEN = {
    "TOOLSBOX": "no prompt: it opens the tool bar, a docked window whose buttons type other commands",
    "GROUPONOFF": "no prompt: it switches group selection on or off at once",
    "SHOWHIDEUCSICON": "no prompt: it switches the UCS icon on or off at once",
    "DISTILLENTPARA": "no prompt: it opens the entity tip, which follows the cursor until another command runs",
    "MANVIEWWINDOW": "no prompt: it only says when the drawing has no saved view",
}
