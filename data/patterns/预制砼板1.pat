; KORVEL hatch pattern 预制砼板1.
*预制砼板1, Precast concrete slabs, square
0, 0,0, 0,.01
90, 0,0, 0,.01
