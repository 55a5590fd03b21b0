; KORVEL hatch pattern 工业.
*工业, Industrial land
0, 0,0, 0,.15
90, 0,0, 0,.15
