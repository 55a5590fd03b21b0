; KORVEL hatch pattern 仓储.
*仓储, Warehousing
45, 0,0, .05,.1, .15,-.05
