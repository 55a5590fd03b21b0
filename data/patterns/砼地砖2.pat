; KORVEL hatch pattern 砼地砖2.
*砼地砖2, Concrete pavers, diagonal
45, 0,0, 0,.004
135, 0,0, 0,.004
