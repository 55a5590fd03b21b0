; KORVEL hatch pattern 公用设施.
*公用设施, Public utilities
135, 0,0, 0,.12
45, .06,0, .085,.085, 0,-.17
