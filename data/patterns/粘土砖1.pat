; KORVEL hatch pattern 粘土砖1.
*粘土砖1, Clay bricks, stretcher bond
0, 0,0, 0,.0023
90, 0,0, .0023,.0024, .0023,-.0023
