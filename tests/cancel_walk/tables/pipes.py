"""The pipeline module (tarvoPipe): its commands cancelled in the site's part from x 12000: a sewer from
(12000,0) to (12040,0) falling from 1.2 to 0.8, crossed at (12020,0) by a water pipe at 3. Esc at an elevation
value keeps the value shown, which is the pipe's own: nothing changes."""

ROWS = [
    ("DRAWPIPELINE", ["@click 331", "12030,0", "@set 319 1.5"], {"end": "dialog"}),
    ("INPUTPIPEELE", ["1", "12000,0"]),
    ("INPUTPIPEELE", ["2", "12010,0", ""]),
    # One value for a whole selection: Esc writes the first pipe's start elevation to every end.
    ("INPUTPIPEELE", ["3", "12010,0"]),
    ("CALPIPEHSPACE", ["@click 331", "12010,0", "12020,5"], {"end": "dialog"}),
    ("CHECKPIPECOLLISION", ["2", "11990,-20"]),
    ("PIPEDIM", ["@click 331", "12030,0"], {"end": "dialog"}),
    # A leader label is placed once its direction drag ends, Esc or not (the last direction holds).
    ("DIMPIPEELE", ["12030,0", ""]),
]

NOT_DRIVEN = {}
