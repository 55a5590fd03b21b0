; KORVEL hatch pattern 居住.
*居住, Residential land
45, 0,0, 0,.1
