"""The plot module (tarvoPlot: plots, red lines, plot fills and labels, land tables and plan-layout sheets): its
commands cancelled in the site's part from x 8000: plot 1 (R2) on (8000,0)-(8100,100) with a building inside,
plot 2 (G1) on (8200,0)-(8300,100), both filled by class, a closed outline (8400,0)-(8500,100) that is no plot
yet, and a red line round (8000,300)-(8100,350)."""

# The land tables draw their table at the origin with 绘表 and then drag it into place, where Esc leaves it; the
# walk stops at their dialogs and export choosers.
TABLES = ["DRAWALLCOLLECT", "DRAWCITYBPOLTTABLE", "DRAWCITYTABLE", "DRAWHABITTABLE", "DRAWINDEXTABLE",
          "DRAWVILLAGETABLE"]

ROWS = [(name, [], {"end": "dialog"}) for name in TABLES] + [(name, ["@click 226"], {"end": "dialog"}) for name in TABLES] + [
    ("CREATEPOLT", ["@click 233", "8450,0", "@set 205 9"], {"end": "dialog"}),
    ("CREATEPOLT", ["@click 216", "@tree 217 G:绿地"], {"end": "dialog"}),
    ("CREATEPOLT", ["@click 216", "@rclick 217 G:绿地", "@click 302", "@set 222 Q"], {"end": "dialog"}),
    # A red line drawn so far stays when Esc ends the drawing, as a polyline does.
    ("DRAWREDLINE", ["8400,300", "drag 8450,300"]),
    ("FILLSELALLPLOT", ["7990,-10", "drag 8350,-10"]),
    ("FILLSPLOT", ["@click 218", "8050,50", ""], {"end": "dialog"}),
    ("FILLTPLOT", ["@click 218", "@tree 217 R:居住用地", "@click 1"], {"end": "dialog"}),
    ("LEGALDRAWROLE", ["7900,-100", "8600,500", "7950,-50", "drag 8350,-50"]),
    ("PLOTATTRDIM", ["@check 245 0 1", "@click 1", "8050,50", "@click 1", "drag 8020,80"]),
    ("QUERYPLOTATTR", ["@click 218", "8050,80", "@set 207 5"], {"end": "dialog"}),
    ("REDLINEBACK", ["8050,300"]),
    ("SHOWPLOTPATTERN", []),
]

NOT_DRIVEN = {
    "FILLPLOT": "no prompt: it fills every plot by its class at once",
}
