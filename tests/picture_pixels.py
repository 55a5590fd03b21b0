"""A drawing's picture as a user sees it: korvelcad draws it (--svg), rsvg-convert turns the SVG into a PNG, and its
pixels are read back (png_pixels.py)."""
import subprocess
from pathlib import Path

from png_pixels import Pixels


def picture(korvelcad, drawing, folder):
    """The picture korvelcad draws of the drawing (without modules), written beside it in the folder as NAME.svg
    and NAME.png; raises what went wrong where korvelcad or rsvg-convert fails."""
    folder = Path(folder)
    svg, png = folder / (Path(drawing).stem + ".svg"), folder / (Path(drawing).stem + ".png")
    drawn = subprocess.run([korvelcad, str(drawing), "--no-modules", "--registry", str(folder / "picture.registry"),
                            "--svg", str(svg)], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           encoding="utf-8", errors="replace", timeout=600)
    if drawn.returncode != 0:
        raise RuntimeError(f"korvelcad ended with {drawn.returncode} drawing {drawing}: {drawn.stderr.strip()}")
    shown = subprocess.run(["rsvg-convert", str(svg), "-o", str(png)], capture_output=True, text=True, timeout=600)
    if shown.returncode != 0:
        raise RuntimeError(f"rsvg-convert {svg}: {shown.stderr.strip()}")
    return Pixels(png)
