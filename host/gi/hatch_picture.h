#pragma once
// What a hatch shows in a picture, seen from above: a solid fill as one fill
// of all its loops by the even-odd rule (an island is a hole, an island in
// an island filled again); a pattern as its lines, scaled and turned as the
// hatch says and laid from its origin point, clipped to the loops by the
// same rule. Patterns come from the install folder's pattern search path; a
// hatch that holds its pattern's lines (as a drawing gave them, or as a
// transform made them) draws those instead; a hatch whose pattern is not
// found and holds no lines shows its loops' outlines. A pattern too
// dense to draw (more than 1,000,000 strokes) or too fine for where it stands
// is left out, and one "[picture] ..." line says so, naming the hatch's
// handle and pattern.
#include <string>

class AcDbHatch;

namespace gi {
class Picture;

void addHatchToPicture(const AcDbHatch& hatch, const std::string& rgb, Picture& picture);

}  // namespace gi
