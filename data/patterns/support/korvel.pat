; KORVEL standard hatch patterns.
; Each pattern: a header "*NAME, description", then one line family a line:
;   angle, x-origin, y-origin, delta-x, delta-y [, dash, ...]
; Lengths are drawing units at scale 1; a negative dash is a gap, 0 a dot.
*SOLID, Solid fill
; A solid fill draws no lines; the family only gives the fill a direction.
45, 0,0, 0,.125
*LINE, Parallel lines
0, 0,0, 0,.125
*ANSI31, ANSI Iron, Brick, Stone masonry
; As other programs' metric pattern files define it, so that a hatch looks
; the same there.
45, 0,0, 0,3.175
*NET, Square grid
0, 0,0, 0,.125
90, 0,0, 0,.125
*DOTS, Rows of dots
0, 0,0, .04,.08, 0,-.08
*BRICK, Brick courses in running bond
0, 0,0, 0,.2
90, 0,0, .2,.2, .2,-.2
*DOLMIT, Layered rock with slanted joints
0, 0,0, 0,.24
60, 0,0, .24,.2078, .1386,-.4157
*AR-CONC, Concrete: scattered grit and fragments
20, 0,0, .71,.53, .06,-1.14
75, .31,.17, .59,.67, .05,-1.31
130, .52,.42, .83,.47, .04,-.96
165, .18,.61, .44,.79, .07,-1.22
40, .07,.29, .37,.41, 0,-.74
110, .44,.06, .53,.29, 0,-.88
*GRAVEL, Gravel: small angular stones
0, 0,0, .3,.27, .08,-.22
55, .08,0, .33,.29, .07,-.26
125, .12,.057, .28,.31, .07,-.24
170, .05,.11, .36,.25, .05,-.3
