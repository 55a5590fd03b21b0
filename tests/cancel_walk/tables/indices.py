"""The planning-index module (tarvoIndex): its statistics dialogs cancelled on the site's plots, buildings,
roads and red line (the plots from x 8000, the red line round (8000,300)-(8100,350)); the index tables cancelled
with a value typed in, in the export chooser, and at the placement of the drawn table (led south of the plots)."""

ROWS = [
    ("CALCONSTRUCTJZAREA", ["@click 202"], {"end": "dialog"}),
    ("CALCONSTRUCTZDAREA", ["@click 202"], {"end": "dialog"}),
    ("CALGHPOLTAREA", ["@click 211"], {"end": "dialog"}),
    ("CALGHPOLTAREA", ["@click 203", "8500,300", "drag 8550,300"]),
    ("CALPOLTARCHDENSITY", ["@click 211", "8050,70"], {"end": "dialog"}),
    ("CALPOLTARCHCUBAGE", ["@click 211", "8050,70"], {"end": "dialog"}),
    ("CALVIRESCENCERADIO", ["@click 211", "8050,320"], {"end": "dialog"}),
    ("CALVIRESCENCEAREA", ["@click 211"], {"end": "dialog"}),
    ("ECONOMYINDEX", ["@cell 200 1 1 3.2", "@click 201", "@select 203 1"], {"end": "dialog"}),
    ("ECONOMYINDEX", ["@click 203", "drag 8100,-200"]),
    ("COLLIGATEINDEX", ["@click 236", "@click 203", "drag 8100,-200"]),
    ("PUBLICPROJECTINDEX", ["@cell 200 22 3 见附表", "@click 203", "drag 8100,-200"]),
]

NOT_DRIVEN = {}
