; KORVEL hatch pattern 石料1.
*石料1, Dressed stone in courses
0, 0,0, 0,.006
90, 0,0, .006,.006, .006,-.006
