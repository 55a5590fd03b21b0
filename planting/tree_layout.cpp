/*
 * Turns layout settings into planting places: each array function offsets points from its start or
 * centre, asks the caller's predicate about them and keeps those inside with a tree kind. Nothing
 * is kept between calls, and results follow loop order, row by row or ring by ring.
 */
#include "planting/tree_layout.h"

#include <cwchar>

#include "ed/piece_count.h"
#include "ge/vector3d.h"

namespace {

constexpr double kQuarterTurn = 1.5707963;

AcGeVector3d Turned(double length, double angle) {
  AcGeVector3d v(length, 0, 0);
  return v.rotateBy(angle, AcGeVector3d::kZAxis);
}

double ReadNumber(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

std::optional<AcGePoint3d> ParseLayoutStartPoint(const CString& text) {
  int at = text.Find(L",");
  if (at < 0) at = text.Find(L"，");
  if (at < 0) return std::nullopt;
  // Either comma is one wchar_t, so at + 1 skips both kinds. Reading stops at a further comma:
  // "1,2,3" gives (1, 2).
  return AcGePoint3d(ReadNumber(text.Left(at)), ReadNumber(text.Mid(at + 1)), 0);
}

std::vector<LayoutSpot> RectLayoutSpots(AcGePoint3d start, const RectLayout& layout, int kinds,
                                        const InsideRegion& inside) {
  std::vector<LayoutSpot> spots;
  // Multiplying as double keeps large int counts from overflowing; a positive kinds keeps r %
  // kinds defined.
  if (kinds <= 0 || !korvelPieceCount(static_cast<double>(layout.rows) * layout.columns)) return spots;
  const AcGeVector3d column = Turned(layout.columnSpacing, layout.angle);
  const AcGeVector3d row = Turned(layout.rowSpacing, layout.angle + kQuarterTurn);
  for (int r = 0; r < layout.rows; ++r) {
    for (int c = 0; c < layout.columns; ++c) {
      const AcGePoint3d p = start + row * r + column * c;
      if (inside(p)) spots.push_back({p, r % kinds});
    }
  }
  return spots;
}

std::vector<LayoutSpot> CircleLayoutSpots(AcGePoint3d centre, const CircleLayout& layout, int kinds,
                                          const InsideRegion& inside) {
  std::vector<LayoutSpot> spots;
  if (kinds <= 0 || layout.items <= 0 || !korvelPieceCount(static_cast<double>(layout.rings) * layout.items))
    return spots;
  double a = layout.startAngle, b = layout.endAngle;
  if (a > b) std::swap(a, b);
  const double step = (b - a) / layout.items;
  int kind = 0;
  for (int ring = 1; ring <= layout.rings; ++ring) {
    const AcGeVector3d offset = Turned(layout.spacing * ring, a);
    for (int i = 0; i < layout.items; ++i) {
      // rotateBy turns the vector in place, so each place needs a fresh copy of the ring's offset.
      AcGeVector3d w = offset;
      const AcGePoint3d p = centre + w.rotateBy(step * i, AcGeVector3d::kZAxis);
      if (!inside(p)) continue;
      spots.push_back({p, kind % kinds});
      // Reached only for places inside, so a skipped one uses up no kind.
      if (layout.rings == 1) ++kind;
    }
    if (layout.rings > 1) ++kind;
  }
  return spots;
}
