; KORVEL hatch pattern 粘土砖2.
*粘土砖2, Clay bricks, stack bond
0, 0,0, 0,.0023
90, 0,0, 0,.0048
