; KORVEL hatch pattern 预制砼板2.
*预制砼板2, Precast concrete slabs, half bond
0, 0,0, 0,.005
90, 0,0, .005,.005, .005,-.005
