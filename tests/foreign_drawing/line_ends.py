"""Writes a copy of a drawing whose lines end in a carriage return alone, as
older Macintosh programs ended them."""
import sys

with open(sys.argv[1], "rb") as original:
    text = original.read()
with open(sys.argv[2], "wb") as copy:
    copy.write(text.replace(b"\r\n", b"\n").replace(b"\n", b"\r"))
