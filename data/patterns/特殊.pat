; KORVEL hatch pattern 特殊.
*特殊, Special use
45, 0,0, .1,.1, .2,-.05,0,-.05
