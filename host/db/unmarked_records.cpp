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
// the value they take then. A part that follows the others holds, besides
// the groups of its codes, every group after the first of them (its codes
// begin it: the earlier parts hold codes of the same numbers).
struct Part {
  const ACHAR* marker;
  std::vector<int> codes;
  std::vector<std::pair<int, Adesk::Int64>> added = {};
  bool follows = false;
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

// The parts after the entity's of each type the host keeps as read (or
// models and reads as kept groups); none for a type it does not know. The
// first part holds every group that no later part names.
std::vector<Part> partsOf(std::wstring_view dxfType, const AcDbDxfFiler& f) {
  if (dxfType == L"DIMENSION") return dimensionParts(groupOr(f, 70, 0));
  if (dxfType == L"ARC_DIMENSION")
    return {{L"AcDbDimension", {}, {{280, 0}, {71, 5}}}, {L"AcDbArcDimension", {13, 14, 15, 16, 17, 40, 41}, {}, true}};
  if (dxfType == L"LARGE_RADIAL_DIMENSION")
    return {{L"AcDbDimension", {}, {{280, 0}, {71, 5}}}, {L"AcDbRadialDimensionLarge", {13, 14, 15, 40}}};
  if (dxfType == L"3DSOLID") return {{L"AcDbModelerGeometry", {}}, {L"AcDb3dSolid", {350}}};
  if (dxfType == L"HELIX") return {{L"AcDbSpline", {}}, {L"AcDbHelix", {90, 91}, {}, true}};
  static const std::pair<std::wstring_view, const ACHAR*> single[] = {
      {L"TRACE", L"AcDbTrace"},           {L"SHAPE", L"AcDbShape"},
      {L"VIEWPORT", L"AcDbViewport"},     {L"LEADER", L"AcDbLeader"},
      {L"TOLERANCE", L"AcDbFcf"},         {L"MLINE", L"AcDbMline"},
      {L"MULTILEADER", L"AcDbMLeader"},   {L"MLEADER", L"AcDbMLeader"},
      {L"IMAGE", L"AcDbRasterImage"},     {L"WIPEOUT", L"AcDbWipeout"},
      {L"MESH", L"AcDbSubDMesh"},         {L"LIGHT", L"AcDbLight"},
      {L"OLE2FRAME", L"AcDbOle2Frame"},   {L"REGION", L"AcDbModelerGeometry"},
      {L"BODY", L"AcDbModelerGeometry"},  {L"PDFUNDERLAY", L"AcDbUnderlayReference"},
      {L"DWFUNDERLAY", L"AcDbUnderlayReference"}, {L"DGNUNDERLAY", L"AcDbUnderlayReference"}};
  for (const auto& [type, marker] : single)
    if (type == dxfType) return {{marker, {}}};
  return {};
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
  const std::vector<Part> parts = partsOf(dxfType, f);
  if (parts.empty()) return;
  // The part each unread group goes to, in their order: a following part,
  // once begun, holds what comes after.
  std::vector<size_t> partOf(unread.size(), 0);
  size_t begun = 0;
  for (size_t g = 0; g < unread.size(); ++g) {
    for (size_t k = 1; k < parts.size(); ++k)
      if (std::find(parts[k].codes.begin(), parts[k].codes.end(), unread[g].code) != parts[k].codes.end()) {
        partOf[g] = k;
        if (parts[k].follows) begun = std::max(begun, k);
      }
    partOf[g] = std::max(partOf[g], begun);
  }
  groups.erase(std::remove_if(groups.begin(), groups.end(), [](const AcDbDxfGroup& g) { return !g.consumed; }),
               groups.end());
  for (size_t k = 0; k < parts.size(); ++k) {
    f.appendText(100, parts[k].marker);
    for (const auto& [code, value] : parts[k].added)
      if (std::none_of(unread.begin(), unread.end(), [code = code](const AcDbDxfGroup& g) { return g.code == code; }))
        f.append(code).i = value;
    for (size_t g = 0; g < unread.size(); ++g)
      if (partOf[g] == k) groups.push_back(unread[g]);
  }
}
