"""A PNG picture's pixels read back, as rsvg-convert writes them (8 bits a channel, RGB or RGBA, not interlaced).

Run as `python3 png_pixels.py PICTURE.png GREEN.pgm` to write the picture's green channel as a binary PGM, for a
test program to read."""
import struct
import sys
import zlib
from pathlib import Path


def expect(condition, what):
    if not condition:
        raise ValueError(what)


def green(path):
    """The PNG's width, height and green channel, row by row (its filters undone for that channel only: each
    channel of a pixel is filtered on its own)."""
    data = path.read_bytes()
    expect(data.startswith(b"\x89PNG\r\n\x1a\n"), f"{path.name} is a PNG")
    at, packed, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == b"IHDR":
            header = struct.unpack_from(">IIBB", data, at + 8)
        elif kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = header
    expect(depth == 8 and colour in (2, 6), f"{path.name} holds 8-bit RGB or RGBA pixels")
    channels = 3 if colour == 2 else 4
    raw, stride, rows, above = zlib.decompress(packed), channels * width + 1, [], bytes(width)
    for row in range(height):
        kind, filtered = raw[row * stride], raw[row * stride + 2:(row + 1) * stride:channels]
        g = bytearray(filtered)
        for i in range(width):
            a, b = g[i - 1] if i else 0, above[i]
            if kind == 1:
                g[i] = (g[i] + a) & 255
            elif kind == 2:
                g[i] = (g[i] + b) & 255
            elif kind == 3:
                g[i] = (g[i] + (a + b) // 2) & 255
            elif kind == 4:
                c = above[i - 1] if i else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                g[i] = (g[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(g)
        above = g
    return width, height, rows


if __name__ == "__main__":
    png, pgm = Path(sys.argv[1]), Path(sys.argv[2])
    width, height, rows = green(png)
    pgm.write_bytes(f"P5 {width} {height} 255\n".encode() + b"".join(bytes(row) for row in rows))
