#pragma once
// A slide of what a window of the drawing's model space shows: each entity
// draws itself (as for the drawing's SVG picture, its curves in chords for
// the slide's scale) and its strokes and fills become slide vectors and fills
// in its colour, fitted into a screen of width x height pixels; a fill with
// islands becomes the fills that cover its area. Texts are left out of
// slides: a slide holds vectors and fills only. Rays and unbounded lines run
// across the screen, and points show as the drawing's point style says, sized
// by the screen's height where it says so.
#include "ge/point2d.h"
#include "gi/slide_file.h"

class AcDbDatabase;

namespace gi {
Slide drawingSlide(AcDbDatabase& db, const AcGePoint2d& corner1, const AcGePoint2d& corner2, int width, int height);
// The colour index whose slide colour is nearest the "#rrggbb" colour.
int nearestColourIndex(const std::string& rgb);
}  // namespace gi
