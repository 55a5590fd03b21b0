#pragma once
// The picture of a drawing's model space as an SVG file: every entity draws
// itself through the world-draw interface in its look (gi/picture_look.h),
// seen from above; a block reference each piece of its block, placed, in
// the piece's own look.
#include <string>

#include "gi/picture.h"

class AcDbDatabase;

namespace gi {

// What the drawing's model space shows, as drawn by its entities, its curves
// in chords for the scale given and its points in the drawing's point style.
Picture drawingPicture(AcDbDatabase& db, PictureScale scale = {});

// Writes the picture atomically. Empty on success, else a one-line reason.
std::string writeDrawingSvg(AcDbDatabase& db, const std::string& path);
// The SVG text of the picture.
std::string drawingSvg(AcDbDatabase& db);

}  // namespace gi
