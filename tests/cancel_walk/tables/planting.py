"""The planting module (tarvoSoft: planting, paths and structures, schedules, fills and terrain): its commands
cancelled in the site's part from x 2000: contours on 地形 at y 300, 310 and 320 (Z 100, 110, 120, gathered),
terrain faces on HomeDTM over y 400 to 500, trees on 乔木 at (2020,303) and (2030,312), a closed 20 x 10
rectangle at (2200,0), a circle of radius 8 about (2260,5), a line (2300,0)-(2340,0), crossing path lines at
(2400..2420, 9 and 11) and (2409 and 2411, 0..20), a rectangle (2500,0)-(2520,10) filled with 石料1, a hedge
along (2600,0)-(2620,0)-(2620,20), and library trees at (2400,50) and (2410,50). New things are drawn from
x 2700 on."""

ROWS = [
    # An outline is made as soon as its jig ends (the first point after the start); the forest's hatch follows
    # when the start prompt ends.
    ("DRAWARBORFRUTEX", ["@select 200 0", "@click 1", "10", "2700,100", "drag 2710,100"]),
    # Outlines drawn point by point (hedges, railways, pipes, gravel paths) are kept as far as they were drawn
    # when Esc ends the drawing, as a polyline is: the walk stops after their first point.
    ("DRAWGREENFENSE", ["@select 200 0", "@click 1", "2", "1", "D", "2700,200", "drag 2710,200"]),
    ("DRAWGREENFENSE", ["@select 200 1", "@click 1", "2", "1", "S", "2320,0"]),
    ("INSERTTREE", ["@click 232", "@click 1", "@click 1", "2700,300", "R", "2"]),
    ("CALFENSELEN", ["ALL"]),
    # The stepped path's dialog opens by itself until it has once been confirmed; later runs start at the first
    # point and open it on S.
    ("DRAWSTEPROAD", ["@click 1"]),
    ("DRAWSTEPROAD", ["2700,400", "drag 2703,400"]),
    ("DRAWSTEPROAD", ["S"], {"end": "dialog"}),
    # After its start point the free path hands over to the host's SPLINE, whose prompts do not show.
    ("DRAWTARVOROAD", ["@click 1", "2700,500", "2730,500", "2759,500"]),
    # A straight path or a walkway drawn so far stays when Esc ends it.
    ("DRAWLINEROAD", ["@click 1", "2700,600", "drag 2704,601"]),
    ("DRAWTRAVELPORCH", ["@click 1", "2700,700", "drag 2706,700"]),
    # Flowers, lawn dots and bamboo are scattered as soon as the inner outlines are chosen (Esc there chooses
    # none); the density question then only scatters them again.
    ("DRAWFLOWER", ["@click 1"]),
    ("HATCHAREASTART", ["1"]),
    ("HATCHAREASTART", ["3"], {"end": "dialog"}),
    ("TREESCHEDULE", ["@click 248"], {"end": "dialog"}),
    ("MTREESCHEDULE", [], {"end": "dialog"}),
    # The contour layer's settings are written to the registry with their defaults on first use.
    ("GATHERVQCONTOURLINE", ["@click 391", "1"], {"stores": 1}),
    ("GATHERVQCONTOURLINE", ["@click 390", "2050,300"], {"stores": 1}),
    ("DIMCONTOURLINE", []),
    ("DIMCONTOURLINE", ["S"], {"end": "dialog"}),
    ("CALRANDOMQVPTELE", ["2050,305", "2050,315"]),
    ("TARVOATTACHSURFACE", ["1", "2020,304"]),
    ("TARVOATTACHS", ["2", "W", "2010,295"]),
    # The hatch is made when the selection ends; the scale question then only hatches again.
    ("FILLPATTERN", ["@click 1", "2200,5"]),
    ("FILLDIM", ["@click 360", "W", "2495,-5", "2525,15", ""], {"end": "dialog"}),
    ("GETID", ["2500,5"]),
    ("DRAWDOTSHAPELAWN", ["2800,0", "1"]),
    ("DRAWGRASSLAWN", ["@click 1"]),
    ("FILLGRASSLAWN", ["@click 1", "2210,5"]),
    ("FILLCOLORPATTERN", ["@color 5", "2210,5", "2190,-10", "2230,20"]),
    ("DRAWBAMBOO", ["@click 1"]),
    ("DISLAMPONLINE", ["@click 232", "@click 1", "@cell 228 1 3 30", "@click 1"]),
    ("DRAWGRAVELROAD", ["@click 1", "2800,100", "drag 2805,100"]),
    ("DRAWTINGBU", ["@click 399"]),
    ("DRAWRAILROAD", ["@click 1", "2800,200", "drag 2805,200"]),
    ("DRAWPIPE", ["@click 1", "2800,300", "drag 2805,300"]),
    ("NOTGENERALKICKPLEAT", []),
    ("GENERALKICKPLEAT", ["2395,-5"]),
    ("DRAWBRIDGE", ["@click 1", "2800,400"]),
    ("INPUTATTROFTREE", ["2400,50"]),
    ("REGIONDISPOSETREE", [], {"end": "dialog"}),
    ("CLIPTREESUPERPOSE", ["2400,50"]),
    ("DRAWTREESHADOW", ["@click 1", "2400,50"]),
    ("SCALETREESIZE", ["2400,50", ""]),
    ("FINDTREE", [], {"end": "dialog"}),
    ("DRAWWATERBANK", ["@click 1", "2800,500", "2820,500", "2820,520"]),
]

NOT_DRIVEN = {
    "TREECAL": "no prompt: it prints its title and nothing else",
}
