#pragma once
// What of a shape a clip shows (a block reference clipped to a boundary
// shows its block so): strokes, a hatch's strokes, rays and unbounded lines
// cut where they cross the clip's outline, fills cut to the area it shows,
// a text whole where its box lies wholly inside that area, else not at all,
// and a point entity where its point lies inside it.
#include <vector>

#include "gi/picture.h"

namespace gi {

// Whether the clip shows the point.
bool clipShows(const PictureClip& clip, const AcGePoint2d& point);

// The pieces of the shape the clip shows; none when it shows nothing of it.
// A point entity's figure shows whole where the clip shows its point.
// A stroke in a linetype's dashes keeps its pattern, laid along each piece.
std::vector<PictureShape> clippedShape(PictureShape shape, const PictureClip& clip);

// Closed outlines bounding an area by the even-odd rule, cut to what of the
// area the clip shows.
std::vector<std::vector<AcGePoint2d>> clippedOutlines(const std::vector<std::vector<AcGePoint2d>>& outlines,
                                                      const PictureClip& clip);

}  // namespace gi
