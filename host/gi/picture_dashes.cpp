/*
 * Derives one pattern-length threshold from all the strokes at construction, then tests each
 * stroke against it to return its dashes or its points whole.
 */
#include "gi/picture_dashes.h"

#include <algorithm>
#include <utility>

#include "gi/dash_pattern.h"

namespace gi {

PictureDashes::PictureDashes(const std::vector<PictureShape>& shapes, double pixelsPerUnit)
    : finest_(kMinPatternPixels / pixelsPerUnit) {
  // (a pattern's length, the dashes its stroke takes), longest pattern first
  std::vector<std::pair<double, double>> strokes;
  // dashed() reads finest_ here as the initializer left it, the one-pixel limit, so patterns
  // already continuous use none of the budget.
  for (const PictureShape& s : shapes)
    if (dashed(s)) strokes.emplace_back(patternLength(s.dashes), dashCount(runLength(s.points), s.dashes));
  std::sort(strokes.begin(), strokes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  double total = 0.0;
  for (const auto& [length, count] : strokes) {
    total += count;
    if (total <= kMaxDashes) continue;
    // With counts of 600000 and then 500000, the second passes the bound and its length becomes
    // the threshold; dashed() compares strictly, so patterns of that same length go whole too.
    finest_ = length;
    break;
  }
}

bool PictureDashes::dashed(const PictureShape& stroke) const {
  return stroke.kind == PictureShape::Kind::kStroke && breaksLine(stroke.dashes) &&
         patternLength(stroke.dashes) > finest_;
}

std::vector<std::vector<AcGePoint2d>> PictureDashes::pieces(const PictureShape& stroke) const {
  if (!dashed(stroke)) return {stroke.points};
  return dashesAlong(stroke.points, stroke.dashes);
}

}  // namespace gi
