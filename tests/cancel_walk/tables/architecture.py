"""The building module (tarvoArchitecture: buildings, site structures, parking and turnarounds): its commands
cancelled in the site's part from x 6000: a building 住宅 of five floors on (6000,0)-(6020,10), a floor label of
five dots at (6050,0), a closed parking boundary (6100,0)-(6200,60) and a line (6300,0)-(6330,0); the
turnaround is asked for at the end of the road along y -200. New things are drawn from y 100 on."""

ROWS = [
    ("ARCHFLOORDIM", ["5"]),
    ("ARCHFLOORDIM", ["5", "S"], {"end": "dialog"}),
    ("ARCHFLOORSET", [], {"end": "dialog"}),
    ("CALARCHAREA", [], {"end": "dialog"}),
    ("DISPCARONLINE", ["@click 345", "@click 1", "@click 1", "6330,0", "6300,0"]),
    # Outlines drawn point by point are kept as far as they were drawn when Esc ends the drawing, as a polyline
    # is (a building's outline stays even when its dialog is then cancelled): the walk stops after their first
    # point.
    ("DRAWARCH", ["@click 215", "6100,100", "drag 6120,100"]),
    ("DRAWARCH", ["@click 232"]),
    ("DRAWARCHFENCE", ["@click 215", "6100,200", "drag 6125,200"]),
    ("DRAWARCHPORCH", ["@click 291", "6160,240"]),
    ("DRAWARCHSHINPORCH", ["@click 1", "6100,300", "drag 6125,300"]),
    ("DRAWARCHSTEP", ["@click 1", "6100,400"]),
    ("DRAWDANTUWALL", ["6100,500", "drag 6120,500"]),
    # A boundary drawn for a lot is kept as far as it was drawn, as a polyline is.
    ("DRAWPARK", ["@click 1", "6300,100", "drag 6340,100"]),
    ("DRAWPARK", ["@click 323"]),
    ("DRAWTURNAROUND", ["@click 1", "200,-200"]),
    ("FILLARCH", ["@click 1", "W", "5990,-5", "6030,15"]),
    ("QUERYMODIFYARCH", ["@click 232", "C", "5990,-5", "6030,15", "", "@set 235 4"], {"end": "dialog"}),
    ("SHIFTARCHFLOORDIM", ["C", "6040,-20", "6070,20"]),
    # A building is placed, and numbered, once its point is picked: Esc at its scale, its angle or its settings
    # dialog keeps it.
    ("SINGLEARCHINSERT", ["@click 233", "@click 1", "drag 6500,50"]),
]

NOT_DRIVEN = {}
