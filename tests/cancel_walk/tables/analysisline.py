"""The analysis-line module (tarvoModule): SIGHTANALYSELINE cancelled in the site's part from x 14000, on a
polyline (14000,100)-(14030,100) to convert."""

ROWS = [
    # A path drawn so far is kept when Esc ends its drawing, as a polyline is.
    ("SIGHTANALYSELINE", ["@click 200", "14000,200", "drag 14010,200"]),
    ("SIGHTANALYSELINE", ["@click 201", "14015,100", ""], {"end": "dialog"}),
]

NOT_DRIVEN = {}
