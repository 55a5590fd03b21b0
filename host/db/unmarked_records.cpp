#include "db/unmarked_records.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "db/meshes.h"
#include "db/minsert.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/vertex3d.h"

namespace {

enum PolylineFlag { kPolyline3d = 8, kPolygonMesh = 16, kPolyFaceMesh = 64 };
enum VertexFlag { kVertex3d = 32, kMeshVertex = 64, kPolyFaceVertex = 128 };

Adesk::Int64 groupOr(const AcDbDxfFiler& f, int code, Adesk::Int64 absent) {
  const int at = f.find(code);
  return at < 0 ? absent : f.groups()[static_cast<size_t>(at)].i;
}

// One subclass of a type's later form: its marker, the codes it holds, and
// the integer groups that form requires where the earlier one had none, with
// the value they take then.
struct Part {
  const ACHAR* marker;
  std::vector<int> codes;
  std::vector<std::pair<int, Adesk::Int64>> added = {};
};

// The dimension's own part (with its version, 0 for this form, and the text's
// attachment point, middle centre as the earlier form drew it), then the part
// of its kind (the low bits of its type, group 70). The first part of a type
// holds every group that no later part names.
std::vector<Part> dimensionParts(Adesk::Int64 type) {
  std::vector<Part> parts = {{L"AcDbDimension", {}, {{280, 0}, {71, 5}}}};
  switch (type & 15) {
    case 0:
      parts.push_back({L"AcDbAlignedDimension", {13, 14, 50}});
      parts.push_back({L"AcDbRotatedDimension", {}});
      break;
    case 1:
      parts.push_back({L"AcDbAlignedDimension", {13, 14, 50}});
      break;
    case 2:
      parts.push_back({L"AcDb2LineAngularDimension", {13, 14, 15, 16}});
      break;
    case 3:
      parts.push_back({L"AcDbDiametricDimension", {15, 40}});
      break;
    case 4:
      parts.push_back({L"AcDbRadialDimension", {15, 40}});
      break;
    case 5:
      parts.push_back({L"AcDb3PointAngularDimension", {13, 14, 15, 16}});
      break;
    case 6:
      parts.push_back({L"AcDbOrdinateDimension", {13, 14}});
      break;
    default:
      break;
  }
  return parts;
}

// Types whose data is one part after the entity's; empty for others.
const ACHAR* singlePart(std::wstring_view dxfType) {
  static const std::pair<std::wstring_view, const ACHAR*> parts[] = {
      {L"TRACE", L"AcDbTrace"}, {L"SHAPE", L"AcDbShape"}, {L"VIEWPORT", L"AcDbViewport"}};
  for (const auto& [type, marker] : parts)
    if (type == dxfType) return marker;
  return nullptr;
}

}  // namespace

AcRxClass* acdbClassOfUnmarkedRecord(std::wstring_view dxfType, const AcDbDxfFiler& f) {
  if (dxfType == L"INSERT") {
    const bool grid = groupOr(f, 70, 1) > 1 || groupOr(f, 71, 1) > 1;
    return grid ? AcDbMInsertBlock::desc() : AcDbBlockReference::desc();
  }
  const Adesk::Int64 flags = groupOr(f, 70, 0);
  if (dxfType == L"POLYLINE") {
    if (flags & kPolyFaceMesh) return AcDbPolyFaceMesh::desc();
    if (flags & kPolygonMesh) return AcDbPolygonMesh::desc();
    if (flags & kPolyline3d) return AcDb3dPolyline::desc();
    return AcDb2dPolyline::desc();
  }
  if (dxfType == L"VERTEX") {
    if (flags & kPolyFaceVertex) return (flags & kMeshVertex) ? AcDbPolyFaceMeshVertex::desc() : AcDbFaceRecord::desc();
    if (flags & kMeshVertex) return AcDbPolygonMeshVertex::desc();
    if (flags & kVertex3d) return AcDb3dPolylineVertex::desc();
    return AcDb2dVertex::desc();
  }
  return nullptr;
}

namespace {

AcRxClass* vertexClassOf(const AcDbEntity& owner, AcRxClass* read) {
  if (AcDb2dPolyline::cast(&owner)) return AcDb2dVertex::desc();
  if (AcDb3dPolyline::cast(&owner)) return AcDb3dPolylineVertex::desc();
  if (AcDbPolygonMesh::cast(&owner)) return AcDbPolygonMeshVertex::desc();
  if (AcDbPolyFaceMesh::cast(&owner)) return read == AcDbFaceRecord::desc() ? read : AcDbPolyFaceMeshVertex::desc();
  return read;
}

}  // namespace

AcRxClass* acdbClassInSequence(const AcDbEntity& owner, AcRxClass* read, AcDbDxfFiler& f) {
  if (!read || !read->isDerivedFrom(AcDbVertex::desc())) return read;
  AcRxClass* kind = vertexClassOf(owner, read);
  if (kind == read) return read;
  // A vertex class's marker is its name.
  if (const int marker = f.findSubclass(read->name()); marker >= 0)
    f.setText(f.groups()[static_cast<size_t>(marker)], kind->name());
  return kind;
}

void acdbPlaceSubclassMarkers(std::wstring_view dxfType, AcDbDxfFiler& f) {
  std::vector<AcDbDxfGroup>& groups = f.groups();
  std::vector<AcDbDxfGroup> unread;
  for (const AcDbDxfGroup& g : groups) {
    if (g.consumed) continue;
    if (g.code == 100) return;
    unread.push_back(g);
  }
  std::vector<Part> parts;
  if (dxfType == L"DIMENSION") parts = dimensionParts(groupOr(f, 70, 0));
  if (const ACHAR* marker = singlePart(dxfType)) parts.push_back({marker, {}});
  if (parts.empty()) return;
  auto partOf = [&parts](int code) {
    for (size_t k = 1; k < parts.size(); ++k)
      if (std::find(parts[k].codes.begin(), parts[k].codes.end(), code) != parts[k].codes.end()) return k;
    return size_t{0};
  };
  groups.erase(std::remove_if(groups.begin(), groups.end(), [](const AcDbDxfGroup& g) { return !g.consumed; }),
               groups.end());
  for (size_t k = 0; k < parts.size(); ++k) {
    f.appendText(100, parts[k].marker);
    for (const auto& [code, value] : parts[k].added)
      if (std::none_of(unread.begin(), unread.end(), [code = code](const AcDbDxfGroup& g) { return g.code == code; }))
        f.append(code).i = value;
    for (const AcDbDxfGroup& g : unread)
      if (partOf(g.code) == k) groups.push_back(g);
  }
}
