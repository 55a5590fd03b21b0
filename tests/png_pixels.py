"""A PNG picture's pixels read back, as rsvg-convert writes them (8 bits a channel, RGB or RGBA, not interlaced),
with no library beyond Python's own.

Run as `python3 png_pixels.py PICTURE.png GREEN.pgm` to write the picture's green channel as a binary PGM, for a
test program to read."""
import struct
import sys
import zlib
from pathlib import Path

RED, GREEN, BLUE = 0, 1, 2


def planes(path, indices):
    """The PNG's width, height and, for each channel index asked for (RED, GREEN or BLUE), that channel row by row
    (its filters undone for that channel only: each channel of a pixel is filtered on its own)."""
    path = Path(path)
    data = path.read_bytes()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise ValueError(f"{path.name} is no PNG")
    at, packed, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == b"IHDR":
            header = struct.unpack_from(">IIBB", data, at + 8)
        elif kind == b"IDAT":
            packed += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour = header
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"{path.name} holds no 8-bit RGB or RGBA pixels")
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(packed), channels * width + 1
    found = []
    for index in indices:
        rows, above = [], bytes(width)
        for row in range(height):
            kind, values = raw[row * stride], bytearray(raw[row * stride + 1 + index:(row + 1) * stride:channels])
            for i in range(width):
                a, b = values[i - 1] if i else 0, above[i]
                if kind == 1:
                    values[i] = (values[i] + a) & 255
                elif kind == 2:
                    values[i] = (values[i] + b) & 255
                elif kind == 3:
                    values[i] = (values[i] + (a + b) // 2) & 255
                elif kind == 4:
                    c = above[i - 1] if i else 0
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    values[i] = (values[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(values)
            above = values
        found.append(rows)
    return width, height, found


def channel(path, index):
    """The PNG's width, height and one channel (RED, GREEN or BLUE), row by row."""
    width, height, (rows,) = planes(path, (index,))
    return width, height, rows


class Pixels:
    """A PNG's pixels, each its red, green and blue."""

    def __init__(self, path):
        self.width, self.height, self.planes = planes(path, (RED, GREEN, BLUE))

    def colour(self, i, j):
        """The red, green and blue of pixel i of row j (from the top)."""
        return tuple(plane[j][i] for plane in self.planes)

    def count(self, wanted):
        """How many pixels' (red, green, blue) `wanted` takes."""
        return sum(1 for j in range(self.height) for i in range(self.width) if wanted(self.colour(i, j)))

    def differing(self, other, by=40):
        """How many pixels differ by more than `by` in a colour from each pixel of the other picture (of the same
        size) at their place and round it: a curve drawn in other chords, each within half a pixel of it, shades its
        pixels' edges otherwise, where a line or a fill that is not drawn, or drawn elsewhere, differs."""
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height

        def near(i, j, colour):
            return max(abs(x - y) for x, y in zip(colour, other.colour(i, j))) <= by

        def matched(i, j):
            colour = self.colour(i, j)
            return any(near(x, y, colour) for x in range(max(i - 1, 0), min(i + 2, self.width))
                       for y in range(max(j - 1, 0), min(j + 2, self.height)))
        return sum(1 for j in range(self.height) for i in range(self.width)
                   if not near(i, j, self.colour(i, j)) and not matched(i, j))


if __name__ == "__main__":
    png, pgm = Path(sys.argv[1]), Path(sys.argv[2])
    width, height, rows = channel(png, GREEN)
    pgm.write_bytes(f"P5 {width} {height} 255\n".encode() + b"".join(bytes(row) for row in rows))
