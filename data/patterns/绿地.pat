; KORVEL hatch pattern 绿地.
*绿地, Green space: tufts of grass
60, 0,0, .16,.12, .04,-.2
120, .04,0, .16,.12, .04,-.2
90, .02,0, .16,.12, .05,-.19
