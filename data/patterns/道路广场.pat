; KORVEL hatch pattern 道路广场.
*道路广场, Roads and squares
0, 0,0, .06,.06, 0,-.06
0, .03,.03, .06,.06, 0,-.06
