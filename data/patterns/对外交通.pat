; KORVEL hatch pattern 对外交通.
*对外交通, External transport
0, 0,0, 0,.2
0, 0,.04, 0,.2
