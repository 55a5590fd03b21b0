"""The road module (tarvoRoad): its commands cancelled on the roads of the site (about the origin): R1, a 支路
east from (0,0) with a rounded bend at (200,0), its curve label JD1 and a flare near the bend; R2 along y -200
with a lay-by at x 50; R3 and R4 crossing at (100,-400); belts at y 100 and 120 crossed by lines at x 20 and 30;
two trees at (300,-100) and (320,-100)."""

# The road dialog stores its values as soon as 绘制 or 线转 is pressed; a segment is made as soon as its end point
# is given.
ROWS = [
    ("DRAWROAD", ["@click 200", "300,300", "drag 350,320"], {"stores": 1}),
    ("DRAWROAD", ["@click 201", "20,90"], {"stores": 1}),
    ("DIMCURVEELEMENT", ["191.2132,8.7868"], {"end": "dialog"}),
    ("EDITCURVEELEMENT", ["169.4579,42.4215"], {"end": "dialog"}),
    ("CALROADTOTAL", ["@click 262", "@click 263", "W", "-20,-240", "220,-160", ""], {"end": "dialog"}),
    ("ROADATTRMODIFY", ["@click 302", "50,-200", "@set 205 31"], {"end": "dialog"}),
    ("ROADWIDTHDIM", []),
    ("ROADWIDTHDIMTWO", ["150,-230", "drag 150,-180"]),
    ("ROADTRIM", ["150,-213", "150,-187"]),
    ("ROADTRIM", ["S", "20,110"]),
    ("MODIFYROADRADIUS", ["@set 239 25", "@click 263"]),
    ("DRAWROADBUGLE", ["@click 1"]),
    ("DELROADBUGLE", []),
    ("DRAWROADHARBOR", ["@click 1", "150,-188", "drag 160,-180"]),
    ("DELROADHARBOR", []),
    ("ROADCOLORFILL", ["@select 261 青"], {"end": "dialog"}),
    ("FILLROADMAKEUP", ["50,-194"]),
    ("ROADHINTFILL", ["@set 249 5"], {"end": "dialog"}),
    ("DRAWFGD", ["2", "0,140", "drag 20,140"]),
    ("DRAWFGDAUTO", ["@set 277 25", "@set 276 8", "@click 1"]),
    ("BELTSINGLELINETRIM", ["20,90", "20,110"]),
    ("BELTTWOLINETRIM", ["20,115"]),
    ("FILLBELT", ["@click 302", "ALL", "", "@select 220 绿地", "@click 226", ""], {"end": "dialog"}),
    ("DISPOSETREEONTHEWAY", ["@click 294", "@click 1", "@cell 237 1 3 10"], {"end": "dialog"}),
    ("DISPOSETREEONTHELINE", ["@click 294", "@click 1", "@click 1", "S"]),
    # A table is drawn at the origin by 绘表 (240) and then dragged to its place; Esc at the drag leaves it at the
    # origin, so the walk stops at the dialog.
    ("DRAWCURVEELETABLE", [], {"end": "dialog"}),
    ("ROADSCHEDULE", ["@click 308", "50,-200", ""], {"end": "dialog"}),
    ("REPLACETREE", ["@click 263", "290,-110", "330,-90", "", "@click 314", "@click 1"], {"end": "dialog"}),
    ("DRAWTRANSECT", ["@click 1", "drag 0,-700"]),
]

# Commands the walk cannot cancel, and why.
NOT_DRIVEN = {
    "SHOWHIDECENTERROAD": "no prompt: it switches the centre lines on or off at once",
    "SHOWHIDECOLORFILL": "no prompt: it switches the colour fills on or off at once",
    "SHOWHIDEHINTFILL": "no prompt: it switches the hint fills on or off at once",
    "LOOKFORROADDATA": "no prompt: it opens the road tip, which follows the cursor until another command runs",
}
