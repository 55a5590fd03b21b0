; KORVEL hatch pattern 砼地砖1.
*砼地砖1, Concrete pavers, square
0, 0,0, 0,.006
90, 0,0, 0,.006
