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

namespace {

// The filter filed under the reference: SPATIAL in its dictionary
// ACAD_FILTER.
AcDbObjectId filterOf(const AcDbBlockReference& reference) {
  if (reference.extensionDictionary().isNull()) return AcDbObjectId();
  return acdbDictionaryEntry(acdbDictionaryEntry(reference.extensionDictionary(), L"ACAD_FILTER"), L"SPATIAL");
}

std::unique_ptr<AcDbObject> copyOf(const AcDbObject& object) {
  return std::unique_ptr<AcDbObject>(AcDbObject::cast(object.clone()));
}

// The filter's first transform (into the block's coordinates) taken on
// through `change`: false for a filter without its transforms.
bool moveBlockSide(AcDbProxyObject& filter, const AcGeMatrix3d& change) {
  std::vector<AcDbDxfGroup>& groups = filter.groups().groups();
  std::vector<size_t> values;
  for (size_t k = 0; k < groups.size(); ++k)
    if (groups[k].code == 40 && groups[k].kind == AcDbDxfKind::kReal) values.push_back(k);
  if (values.size() < 2 * kMatrixValues) return false;
  const size_t first = values.size() - 2 * kMatrixValues;
  double held[kMatrixValues];
  for (size_t k = 0; k < kMatrixValues; ++k) held[k] = groups[values[first + k]].v[0];
  const AcGeMatrix3d moved = change * matrixOf(held);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) groups[values[first + static_cast<size_t>(4 * row + col)]].v[0] = moved(row, col);
  return true;
}

// The entry filed under `key` in the dictionary open for write, made (an
// empty dictionary) when there is none.
Acad::ErrorStatus subDictionary(AcDbDictionary& dict, const ACHAR* key, AcDbObjectId& id) {
  if (dict.getAt(key, id) == Acad::eOk && !id.isErased()) return Acad::eOk;
  auto* made = new AcDbDictionary();
  if (const Acad::ErrorStatus es = dict.setAt(key, made, id); es != Acad::eOk) {
    delete made;
    return es;
  }
  made->close();
  return Acad::eOk;
}

// Files the object under the key of the dictionary open for write, in place
// of one filed there before (erased).
Acad::ErrorStatus fileUnder(AcDbDictionary& dict, const std::wstring& key, std::unique_ptr<AcDbObject> object,
                            AcDbObjectId& id) {
  if (AcDbObjectId before; dict.getAt(key.c_str(), before) == Acad::eOk)
    if (AcDbObjectPointer<AcDbObject> old(before, AcDb::kForWrite); old) old->erase();
  if (const Acad::ErrorStatus es = dict.setAt(key.c_str(), object.get(), id); es != Acad::eOk) return es;
  object.release()->close();
  return Acad::eOk;
}

}  // namespace

AcDbReferenceClipCopy AcDbReferenceClipCopy::copy() const {
  AcDbReferenceClipCopy made;
  if (filter) made.filter = copyOf(*filter);
  for (const auto& [key, entry] : filterEntries)
    if (entry) made.filterEntries.emplace_back(key, copyOf(*entry));
  return made;
}

Adesk::UInt64 AcDbReferenceClipCopy::handles() const {
  // The reference's extension dictionary, ACAD_FILTER and the filter; the
  // filter's extension dictionary and its entries.
  return 3 + (filterEntries.empty() ? 0 : 1 + filterEntries.size());
}

std::optional<AcDbReferenceClipCopy> acdbCopyReferenceClip(const AcDbBlockReference& reference,
                                                           const AcGeMatrix3d& blockChange) {
  AcDbObjectPointer<AcDbObject> filter(filterOf(reference));
  if (!filter) return std::nullopt;
  AcDbReferenceClipCopy copy;
  copy.filter = copyOf(*filter);
  if (!copy.filter) return std::nullopt;
  if (!blockChange.isEqualTo(AcGeMatrix3d::kIdentity)) {
    auto* proxy = AcDbProxyObject::cast(copy.filter.get());
    if (!proxy || proxy->originalDxfName() != L"SPATIAL_FILTER" || !moveBlockSide(*proxy, blockChange))
      return std::nullopt;
  }
  if (AcDbObjectPointer<AcDbDictionary> entries(filter->extensionDictionary()); entries)
    for (const AcDbDictionary::Entry& entry : entries->entries()) {
      if (entry.id.isErased()) continue;
      if (AcDbObjectPointer<AcDbObject> held(entry.id); held)
        if (std::unique_ptr<AcDbObject> made = copyOf(*held)) copy.filterEntries.emplace_back(entry.key, std::move(made));
    }
  return copy;
}

Acad::ErrorStatus acdbFileReferenceClip(AcDbBlockReference& reference, AcDbReferenceClipCopy clip) {
  if (!clip.filter) return Acad::eNullObjectPointer;
  if (!reference.database()) return Acad::eNotInDatabase;
  if (reference.extensionDictionary().isNull() || reference.extensionDictionary().isErased())
    if (const Acad::ErrorStatus es = reference.createExtensionDictionary(); es != Acad::eOk) return es;
  AcDbObjectId filtersId;
  {
    AcDbObjectPointer<AcDbDictionary> dict(reference.extensionDictionary(), AcDb::kForWrite);
    if (!dict) return dict.openStatus();
    if (const Acad::ErrorStatus es = subDictionary(*dict, L"ACAD_FILTER", filtersId); es != Acad::eOk) return es;
  }
  AcDbObjectPointer<AcDbDictionary> filters(filtersId, AcDb::kForWrite);
  if (!filters) return filters.openStatus();
  AcDbObjectId filterId;
  if (const Acad::ErrorStatus es = fileUnder(*filters, L"SPATIAL", std::move(clip.filter), filterId); es != Acad::eOk)
    return es;
  if (clip.filterEntries.empty()) return Acad::eOk;
  AcDbObjectPointer<AcDbObject> filter(filterId, AcDb::kForWrite);
  if (!filter) return filter.openStatus();
  if (const Acad::ErrorStatus es = filter->createExtensionDictionary(); es != Acad::eOk) return es;
  AcDbObjectPointer<AcDbDictionary> entries(filter->extensionDictionary(), AcDb::kForWrite);
  if (!entries) return entries.openStatus();
  for (auto& [key, entry] : clip.filterEntries) {
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = fileUnder(*entries, key, std::move(entry), id); es != Acad::eOk) return es;
  }
  return Acad::eOk;
}
