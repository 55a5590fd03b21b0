"""The planning-index module (tarvoIndex): its statistics dialogs cancelled on the site's plots, buildings,
roads and red line (the plots from x 8000, the red line round (8000,300)-(8100,350))."""

ROWS = [
    ("CALCONSTRUCTJZAREA", ["@click 202"], {"end": "dialog"}),
    ("CALCONSTRUCTZDAREA", ["@click 202"], {"end": "dialog"}),
    ("CALGHPOLTAREA", ["@click 211"], {"end": "dialog"}),
    ("CALGHPOLTAREA", ["@click 203", "8500,300", "drag 8550,300"]),
    ("CALPOLTARCHDENSITY", ["@click 211", "8050,70"], {"end": "dialog"}),
    ("CALPOLTARCHCUBAGE", ["@click 211", "8050,70"], {"end": "dialog"}),
    ("CALVIRESCENCERADIO", ["@click 211", "8050,320"], {"end": "dialog"}),
    ("CALVIRESCENCEAREA", ["@click 211"], {"end": "dialog"}),
]

NOT_DRIVEN = {}
