#include "db/reference_clip.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "db/blockref.h"
#include "db/dictionary.h"
#include "db/proxy.h"
#include "db/xrecord.h"
#include "rx/resbuf.h"

namespace {

// A filter's two transforms, each the top three rows of a matrix (column
// vectors) written row by row, are the last 24 values of its group 40 (a
// front clipping plane's distance, when it has one, is written before
// them).
constexpr size_t kMatrixValues = 12;

AcGeMatrix3d matrixOf(const double* values) {
  AcGeMatrix3d m;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) m(row, col) = values[4 * row + col];
  return m;
}

bool finite(const AcGeMatrix3d& m) {
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col)
      if (!std::isfinite(m(row, col))) return false;
  return true;
}

using Outline = std::vector<AcGePoint2d>;

// A boundary of two points is the rectangle they are corners of.
Outline closedBoundary(Outline points) {
  if (points.size() != 2) return points;
  const AcGePoint2d lo(std::min(points[0].x, points[1].x), std::min(points[0].y, points[1].y));
  const AcGePoint2d hi(std::max(points[0].x, points[1].x), std::max(points[0].y, points[1].y));
  return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

// The boundary an inverted clip hides inside, when the filter still holds
// the boundary that it was inverted with; none otherwise.
std::optional<Outline> invertedBoundary(const AcDbObject& filter, const Outline& held) {
  AcDbObjectPointer<AcDbXrecord> record(acdbDictionaryEntry(filter.extensionDictionary(), L"ACAD_XREC_ROUNDTRIP"));
  if (!record) return std::nullopt;
  resbuf* data = nullptr;
  if (record->rbChain(&data) != Acad::eOk) return std::nullopt;
  const ResbufChain chain(data);
  Outline hidden, compared, *into = nullptr;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) {
    if (rb->restype == 102 && rb->resval.rstring) {
      const std::wstring_view section(rb->resval.rstring);
      into = section == L"ACAD_INVERTEDCLIP_ROUNDTRIP"           ? &hidden
             : section == L"ACAD_INVERTEDCLIP_ROUNDTRIP_COMPARE" ? &compared
                                                                 : nullptr;
    } else if (rb->restype == 10 && into) {
      into->emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1]);
    }
  }
  const auto same = [](const AcGePoint2d& a, const AcGePoint2d& b) { return a.x == b.x && a.y == b.y; };
  if (hidden.size() < 2 || !std::equal(compared.begin(), compared.end(), held.begin(), held.end(), same))
    return std::nullopt;
  return hidden;
}

}  // namespace

std::optional<AcDbReferenceClip> acdbReferenceClip(const AcDbBlockReference& reference) {
  if (reference.extensionDictionary().isNull()) return std::nullopt;
  AcDbObjectPointer<AcDbProxyObject> filter(
      acdbDictionaryEntry(acdbDictionaryEntry(reference.extensionDictionary(), L"ACAD_FILTER"), L"SPATIAL"));
  if (!filter || filter->originalDxfName() != L"SPATIAL_FILTER") return std::nullopt;
  const AcDbProxyGroups& groups = filter->groups();
  if (groups.integerOr(71, 1) == 0) return std::nullopt;
  Outline held;
  std::vector<double> values;
  for (const AcDbDxfGroup& g : groups.groups()) {
    if (g.code == 10 && g.kind == AcDbDxfKind::kPoint) held.emplace_back(g.v[0], g.v[1]);
    if (g.code == 40 && g.kind == AcDbDxfKind::kReal) values.push_back(g.v[0]);
  }
  if (held.size() < 2 || values.size() < 2 * kMatrixValues) return std::nullopt;
  const AcGeMatrix3d toBlock = matrixOf(&values[values.size() - 2 * kMatrixValues]);
  const AcGeMatrix3d toBoundary = matrixOf(&values[values.size() - kMatrixValues]);
  const double det = toBoundary.det();
  if (!finite(toBlock) || !finite(toBoundary) || !std::isfinite(det) || det == 0.0) return std::nullopt;
  // The boundary's points lie in the plane of its normal (group 210), from
  // its origin (group 11).
  const AcGeVector3d normal = groups.pointOr(210, AcGePoint3d(0, 0, 1)).asVector();
  const AcGeMatrix3d place = toBlock * toBoundary.inverse() *
                             AcGeMatrix3d::translation(groups.pointOr(11, AcGePoint3d::kOrigin).asVector()) *
                             AcGeMatrix3d::planeToWorld(normal);
  AcDbReferenceClip clip;
  const std::optional<Outline> hidden = invertedBoundary(*filter, held);
  clip.inverted = hidden.has_value();
  for (const AcGePoint2d& p : closedBoundary(hidden.value_or(held))) {
    const AcGePoint3d q = place * AcGePoint3d(p.x, p.y, 0.0);
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) return std::nullopt;
    clip.boundary.push_back(q);
  }
  return clip;
}
