; KORVEL hatch pattern 公共.
*公共, Public facilities
45, 0,0, 0,.12
135, 0,0, 0,.12
