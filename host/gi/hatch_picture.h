#pragma once
// What a hatch shows in a picture: a solid fill as one fill of all its loops
// by the even-odd rule (an island is a hole, an island in an island filled
// again); a pattern as its lines, scaled and turned as the hatch says and
// laid from its origin point, clipped to the loops by the same rule, all
// one shape of strokes, which frames the picture by the loops. A text box
// (a loop round a text) is kept clear, never filled nor crossed by the
// pattern, wherever it stands. Both are found in the hatch's own plane and placed
// point by point through a transform (a block reference's), which takes the
// clipped pattern onto what the reference shows whatever its scale.
// Patterns come from the install folder's pattern search path; a hatch that
// holds its pattern's lines (as a drawing gave them, or as a transform made
// them) draws those instead; a hatch whose pattern is not found and holds no
// lines shows its loops' outlines. A pattern too dense to draw (more than
// 1,000,000 strokes) or too fine for where it stands is left out, and so is
// one past what the whole picture's patterns may cost (PatternBudget); one
// "[picture] ..." line says so, naming the hatch's
// handle and pattern.
#include <string>

class AcDbHatch;
class AcGeMatrix3d;

namespace gi {
class Picture;
struct PictureLook;

// What the pattern hatches of one picture may still cost, taken by them in
// the order they are drawn: the strokes they draw (the picture's memory and
// the size of its SVG), and the work of finding strokes (each piece of a
// pattern line swept and each stroke counted, drawn or not: its time). The
// first hatch that would pass either is left out, and every pattern hatch
// after it.
struct PatternBudget {
  static constexpr double kStrokes = 2000000.0;
  static constexpr double kWork = 32000000.0;
  double strokes = kStrokes;
  double work = kWork;
};

// The hatch in `look`'s colour and pen, placed by `xform` from the world
// the hatch lies in to where it is shown.
void addHatchToPicture(const AcDbHatch& hatch, const PictureLook& look, const AcGeMatrix3d& xform,
                       PatternBudget& budget, Picture& picture);

}  // namespace gi
