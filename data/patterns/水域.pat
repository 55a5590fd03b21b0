; KORVEL hatch pattern 水域.
*水域, Water: broken ripples
0, 0,0, .1,.05, .12,-.08
0, .06,.025, .1,.05, .06,-.14
