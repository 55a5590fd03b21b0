#include "db/kept_transform.h"

#include <cmath>
#include <string>
#include <vector>

#include "db/blockref.h"
#include "db/database.h"
#include "db/dimension_overrides.h"
#include "db/named_block_entry.h"
#include "db/open.h"
#include "db/proxy.h"
#include "db/solid.h"
#include "db/symtable.h"

namespace {

constexpr int kDimScale = 40;       // DIMSCALE
constexpr int kMeasureScale = 144;  // DIMLFAC
constexpr double kDegrees = 180.0 / AcGe::kPi;

// ---- Groups ----

AcGeVector3d vectorOf(const AcDbDxfGroup& g) { return {g.v[0], g.v[1], g.v[2]}; }

void setPoint(AcDbDxfGroup& g, const AcGePoint3d& p) {
  for (int c = 0; c < 3; ++c) g.v[c] = p[c];
  if (p.z != 0.0) g.dim = 3;
}

// A point group taken through `m`.
void place(AcDbDxfGroup& g, const AcGeMatrix3d& m) {
  if (g.kind == AcDbDxfKind::kPoint) setPoint(g, m * AcDbProxyGroups::pointOf(g));
}

// A direction group taken through `m`, of unit length again where it was;
// a zero one stays.
void turn(AcDbDxfGroup& g, const AcGeMatrix3d& m) {
  if (g.kind != AcDbDxfKind::kPoint) return;
  const AcGeVector3d v = vectorOf(g);
  const AcGeVector3d image = m * v;
  const double length = image.length();
  if (!(length > 0.0)) return;
  setPoint(g, AcGePoint3d::kOrigin + image * (v.length() / length));
}

// An offset group taken through `m` (its length scaled with it).
void carry(AcDbDxfGroup& g, const AcGeMatrix3d& m) {
  if (g.kind == AcDbDxfKind::kPoint) setPoint(g, AcGePoint3d::kOrigin + m * vectorOf(g));
}

void scale(AcDbDxfGroup& g, double factor) {
  if (g.kind == AcDbDxfKind::kReal) g.v[0] *= factor;
}

void add(AcDbDxfGroup& g, double angle) {
  if (g.kind == AcDbDxfKind::kReal) g.v[0] += angle;
}

// Sets the normal (group 210), adding the group at the end of the part of
// subclass `subclass` where the entity had none and the normal is no longer
// the world's Z axis.
void setNormal(AcDbProxyGroups& groups, const AcGeVector3d& normal, std::wstring_view subclass) {
  for (AcDbDxfGroup& g : groups.groups())
    if (g.code == 210 && g.kind == AcDbDxfKind::kPoint) return setPoint(g, AcGePoint3d::kOrigin + normal);
  if (normal == AcGeVector3d::kZAxis) return;
  size_t at = groups.groups().size();
  bool inPart = false;
  for (size_t k = 0; k < groups.groups().size() && at == groups.groups().size(); ++k) {
    if (groups.groups()[k].code != 100) continue;
    if (inPart) at = k;
    inPart = groups.text(k) == subclass;
  }
  AcDbDxfGroup g;
  g.code = 210;
  g.kind = AcDbDxfKind::kPoint;
  setPoint(g, AcGePoint3d::kOrigin + normal);
  groups.insert(at, g);
}

// ---- Planes ----

// How a transform even within a plane acts on it: the plane's normal after
// it (turned over where it mirrors the plane), the map from the plane's
// object coordinates before to those after (a turn and a scale there), and
// that scale and turn.
struct PlaneMap {
  AcGeVector3d normal;
  AcGeMatrix3d ocs;
  double scale = 1.0;
  double turn = 0.0;
};

Acad::ErrorStatus mapPlane(const AcGeMatrix3d& xform, const AcGeVector3d& normal, PlaneMap& map) {
  if (!(normal.length() > 0.0)) return Acad::eDegenerateGeometry;
  const AcGeVector3d n = normal / normal.length();
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(n);
  map.normal = xform.frameNormal(toWorld * AcGeVector3d::kXAxis, toWorld * AcGeVector3d::kYAxis);
  if (map.normal.isZeroLength()) return Acad::eDegenerateGeometry;
  if (!xform.isUniScaledOrthoIn(n)) return Acad::eCannotScaleNonUniformly;
  map.ocs = AcGeMatrix3d::worldToPlane(map.normal) * xform * toWorld;
  const AcGeVector3d x = map.ocs * AcGeVector3d::kXAxis;
  // A turn leaves lengths as they were, within its rounding.
  map.scale = std::fabs(x.length() - 1.0) <= 1e-12 ? 1.0 : x.length();
  map.turn = std::atan2(x.y, x.x);
  return Acad::eOk;
}

AcGeVector3d normalOf(const AcDbProxyGroups& groups) {
  return groups.pointOr(210, AcGePoint3d(0, 0, 1)).asVector();
}

// ---- Dimension overrides ----

// The dimension variable taken by a factor, as the entity's own.
Acad::ErrorStatus scaleVariable(AcDbEntity& entity, const AcDbDatabase* db, const AcDbProxyGroups& groups, int code,
                                double factor) {
  double value = acdbDimensionVariable(entity, db, groups.textOr(3, L"Standard"), code);
  // A DIMSCALE of 0 is one a layout's viewport sets; in model space it is 1.
  if (code == kDimScale && !(value > 0.0)) value = 1.0;
  return acdbSetDimensionOverride(entity, code, value * factor);
}

// ---- Dimensions ----

// The block a dimension draws, its entities taken through the transform
// into a block of their own whose origin is the world's. A block that holds,
// at any depth, a dimension naming it, or a chain of such blocks deeper than
// a damaged drawing's is drawn, cannot be placed (eSelfReference).
Acad::ErrorStatus placeBlock(const AcDbProxyGroups& groups, const AcDbKeptParts& parts, const AcGeMatrix3d& xform,
                             AcDbDatabase* db, AcDbKeptParts& placed) {
  placed.block.emplace();
  if (parts.block) {
    for (const std::unique_ptr<AcDbEntity>& entity : *parts.block) {
      AcDbEntity* copy = nullptr;
      if (Acad::ErrorStatus es = entity->getTransformedCopy(xform, copy); es != Acad::eOk) return es;
      placed.block->emplace_back(copy);
    }
    return Acad::eOk;
  }
  if (!db) return Acad::eNotInDatabase;
  const std::wstring name(groups.textOr(2, L""));
  AcDbObjectPointer<AcDbBlockTableRecord> block(acdbRecordOr(AcDbObjectId(), db->blockTableId(), name.c_str()));
  // A dimension naming no block draws nothing, placed or not.
  if (!block) {
    placed.block.reset();
    return Acad::eOk;
  }
  thread_local std::vector<const AcDbStub*> placing;
  const AcDbNamedBlockEntry entry(placing, block->objectId().stub());
  if (!entry.entered()) return Acad::eSelfReference;
  const AcGeMatrix3d fromBlock = xform * AcGeMatrix3d::translation(-block->origin().asVector());
  for (const AcDbObjectId& id : block->entityIds()) {
    if (!id.isValid() || id.isErased()) continue;
    const auto* entity = AcDbEntity::cast(id.stub()->object);
    if (!entity) continue;
    AcDbEntity* copy = nullptr;
    if (Acad::ErrorStatus es = entity->getTransformedCopy(fromBlock, copy); es != Acad::eOk) return es;
    placed.block->emplace_back(copy);
  }
  return Acad::eOk;
}

bool measuresAngle(std::wstring_view dxfType, const AcDbProxyGroups& groups) {
  const Adesk::Int64 kind = groups.integerOr(70, 0) & 0x0F;
  return dxfType == L"DIMENSION" && (kind == 2 || kind == 5);
}

// Points 10, 13, 14 and 15 are in world coordinates, 11, 12 and 16 (17 of
// an arc length's leader aside) in the dimension's object coordinates; the
// angle of a rotated dimension (50) and of an arc length's ends (40, 41)
// turn with it, the horizontal direction (51, the negative of the angle of
// the user's X axis) against it; the text's rotation (53), the extension
// lines' slant (52) and a jog's angle, measured from the dimension's own
// lines, stay; a radius's leader length and the measurement of a length
// scale.
void transformDimensionGroups(std::wstring_view dxfType, AcDbProxyGroups& groups, const AcGeMatrix3d& xform,
                              const PlaneMap& map) {
  const bool length = !measuresAngle(dxfType, groups);
  std::wstring_view part;
  for (size_t k = 0; k < groups.groups().size(); ++k) {
    AcDbDxfGroup& g = groups.groups()[k];
    const bool arcLength = part == L"AcDbArcDimension";
    switch (g.code) {
      case 100: part = groups.text(k); break;
      case 10: case 13: case 14: case 15: place(g, xform); break;
      case 17: if (arcLength) place(g, xform); break;
      case 16: place(g, arcLength ? xform : map.ocs); break;
      case 11: case 12: place(g, map.ocs); break;
      case 50: if (part == L"AcDbAlignedDimension") add(g, map.turn * kDegrees); break;
      case 51: if (part == L"AcDbDimension") add(g, -map.turn * kDegrees); break;
      case 40:
        if (arcLength) add(g, map.turn);
        else if (part == L"AcDbRadialDimension" || part == L"AcDbDiametricDimension") scale(g, map.scale);
        break;
      case 41: if (arcLength) add(g, map.turn); break;
      case 42: if (part == L"AcDbDimension" && length) scale(g, map.scale); break;
      default: break;
    }
  }
  setNormal(groups, map.normal, L"AcDbDimension");
}

Acad::ErrorStatus transformDimension(AcDbEntity& entity, std::wstring_view dxfType, AcDbProxyGroups& groups,
                                     AcDbKeptParts& parts, const AcGeMatrix3d& xform, AcDbDatabase* db) {
  PlaneMap map;
  if (Acad::ErrorStatus es = mapPlane(xform, normalOf(groups), map); es != Acad::eOk) return es;
  AcDbKeptParts placed;
  if (Acad::ErrorStatus es = placeBlock(groups, parts, xform, db, placed); es != Acad::eOk) return es;
  AcDbProxyGroups moved = groups;
  transformDimensionGroups(dxfType, moved, xform, map);
  if (map.scale != 1.0) {
    if (Acad::ErrorStatus es = scaleVariable(entity, db, groups, kDimScale, map.scale); es != Acad::eOk) return es;
    if (!measuresAngle(dxfType, groups))
      if (Acad::ErrorStatus es = scaleVariable(entity, db, groups, kMeasureScale, 1.0 / map.scale); es != Acad::eOk)
        return es;
  }
  groups = std::move(moved);
  if (placed.block) parts.block = std::move(placed.block);
  return Acad::eOk;
}

// ---- Leaders ----

// The vertices (10) in world coordinates, the horizontal direction (211)
// and the offsets of the last vertex (212, 213); the annotation's height
// and width (40, 41) scale.
Acad::ErrorStatus transformLeader(AcDbEntity& entity, std::wstring_view, AcDbProxyGroups& groups, AcDbKeptParts&,
                                  const AcGeMatrix3d& xform, AcDbDatabase* db) {
  PlaneMap map;
  if (Acad::ErrorStatus es = mapPlane(xform, normalOf(groups), map); es != Acad::eOk) return es;
  AcDbProxyGroups moved = groups;
  for (AcDbDxfGroup& g : moved.groups()) {
    switch (g.code) {
      case 10: place(g, xform); break;
      case 211: turn(g, xform); break;
      case 212: case 213: carry(g, xform); break;
      case 40: case 41: scale(g, map.scale); break;
      default: break;
    }
  }
  setNormal(moved, map.normal, L"AcDbLeader");
  if (map.scale != 1.0)
    if (Acad::ErrorStatus es = scaleVariable(entity, db, groups, kDimScale, map.scale); es != Acad::eOk) return es;
  groups = std::move(moved);
  return Acad::eOk;
}

// ---- Multileaders ----

enum class Level { kMultiLeader, kContext, kLeader, kLine };

// The level a group opens or closes (CONTEXT_DATA{, LEADER{, LEADER_LINE{
// and their ends), the one it stands at else.
Level levelAfter(Level level, const AcDbDxfGroup& g, std::wstring_view text) {
  if (level == Level::kMultiLeader && g.code == 300 && text == L"CONTEXT_DATA{") return Level::kContext;
  if (level == Level::kContext && g.code == 302 && text == L"LEADER{") return Level::kLeader;
  if (level == Level::kLeader && g.code == 304 && text == L"LEADER_LINE{") return Level::kLine;
  if (level == Level::kLine && g.code == 305) return Level::kLeader;
  if (level == Level::kLeader && g.code == 303) return Level::kContext;
  if (level == Level::kContext && g.code == 301) return Level::kMultiLeader;
  return level;
}

// The block content's placement (its position 15, normal 14, scale 16 and
// rotation 46) taken through the transform as a reference to its block is.
Acad::ErrorStatus placeBlockContent(AcDbProxyGroups& groups, const AcGeMatrix3d& xform) {
  AcDbDxfGroup* at[4] = {};
  AcDbObjectId block;
  Level level = Level::kMultiLeader;
  for (size_t k = 0; k < groups.groups().size(); ++k) {
    AcDbDxfGroup& g = groups.groups()[k];
    level = levelAfter(level, g, g.kind == AcDbDxfKind::kString ? groups.text(k) : std::wstring_view());
    if (level != Level::kContext) continue;
    if (g.code == 341) block = AcDbProxyGroups::idOf(g);
    if (g.code == 15) at[0] = &g;
    if (g.code == 14) at[1] = &g;
    if (g.code == 16) at[2] = &g;
    if (g.code == 46) at[3] = &g;
  }
  if (!at[0]) return Acad::eOk;
  AcDbBlockReference content(AcDbProxyGroups::pointOf(*at[0]), block);
  if (at[1] && content.setNormal(vectorOf(*at[1])) != Acad::eOk) return Acad::eDegenerateGeometry;
  if (at[2] && content.setScaleFactors(AcGeScale3d(at[2]->v[0], at[2]->v[1], at[2]->v[2])) != Acad::eOk)
    return Acad::eDegenerateGeometry;
  if (at[3] && content.setRotation(at[3]->v[0]) != Acad::eOk) return Acad::eDegenerateGeometry;
  if (Acad::ErrorStatus es = content.setBlockTransform(xform * content.blockTransform()); es != Acad::eOk) return es;
  setPoint(*at[0], content.position());
  if (at[1]) setPoint(*at[1], AcGePoint3d::kOrigin + content.normal());
  const AcGeScale3d s = content.scaleFactors();
  if (at[2]) setPoint(*at[2], AcGePoint3d(s.sx, s.sy, s.sz));
  if (at[3]) at[3]->v[0] = content.rotation();
  return Acad::eOk;
}

// The block content's matrix (47, sixteen values, row by row) as the
// transform that follows it.
void placeBlockMatrix(AcDbProxyGroups& groups, const AcGeMatrix3d& xform) {
  std::vector<AcDbDxfGroup*> values;
  for (AcDbDxfGroup& g : groups.groups())
    if (g.code == 47 && g.kind == AcDbDxfKind::kReal) values.push_back(&g);
  if (values.size() != 16) return;
  AcGeMatrix3d m;
  for (int k = 0; k < 16; ++k) m(k / 4, k % 4) = values[static_cast<size_t>(k)]->v[0];
  m = xform * m;
  for (int k = 0; k < 16; ++k) values[static_cast<size_t>(k)]->v[0] = m(k / 4, k % 4);
}

// The angle by which the transform turns a text of normal `normal` and
// direction `direction`, seen from its normal before and after.
double turnOfText(const AcGeMatrix3d& xform, const AcGeVector3d& normal, const AcGeVector3d& direction) {
  const AcGeVector3d n = normal / normal.length();
  const AcGeVector3d after = xform.frameNormal(direction, n.crossProduct(direction));
  const AcGeVector3d from = AcGeMatrix3d::worldToPlane(n) * direction;
  const AcGeVector3d to = AcGeMatrix3d::worldToPlane(after) * (xform * direction);
  return std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
}

// In the context data: the content's base point (10), the text's location
// (12) and direction (13), its normal (11, along the cross product of the
// images of its axes), rotation (42), height (41, 44), width (43) and
// columns (142, 143, 144), the arrowheads' size (140), the landing gap
// (145), the content scale (40), the plane's origin and axes (110, 111,
// 112) and the block content; in each leader its last point (10), its
// dogleg (11) and dogleg length (40) and its break points (12, 13); in
// each leader line its vertices (10) and break points (11, 12). The
// multileader's own settings after the context are those of its style,
// which the content scale scales.
Acad::ErrorStatus transformMultiLeader(AcDbEntity&, std::wstring_view, AcDbProxyGroups& groups, AcDbKeptParts&,
                                       const AcGeMatrix3d& xform, AcDbDatabase*) {
  AcGeVector3d planeX = AcGeVector3d::kXAxis, planeY = AcGeVector3d::kYAxis;
  AcGeVector3d textNormal = AcGeVector3d::kZAxis, textDirection = AcGeVector3d::kXAxis;
  Level level = Level::kMultiLeader;
  for (size_t k = 0; k < groups.groups().size(); ++k) {
    const AcDbDxfGroup& g = groups.groups()[k];
    level = levelAfter(level, g, g.kind == AcDbDxfKind::kString ? groups.text(k) : std::wstring_view());
    if (level != Level::kContext || g.kind != AcDbDxfKind::kPoint) continue;
    if (g.code == 111) planeX = vectorOf(g);
    if (g.code == 112) planeY = vectorOf(g);
    if (g.code == 11) textNormal = vectorOf(g);
    if (g.code == 13) textDirection = vectorOf(g);
  }
  PlaneMap map;
  if (Acad::ErrorStatus es = mapPlane(xform, planeX.crossProduct(planeY), map); es != Acad::eOk) return es;
  if (!(textNormal.length() > 0.0) || !(textDirection.length() > 0.0)) return Acad::eDegenerateGeometry;
  const AcGeVector3d textNormalAfter =
      xform.frameNormal(textDirection, (textNormal / textNormal.length()).crossProduct(textDirection));
  if (textNormalAfter.isZeroLength()) return Acad::eDegenerateGeometry;
  const double textTurn = turnOfText(xform, textNormal, textDirection);
  AcDbProxyGroups moved = groups;
  if (Acad::ErrorStatus es = placeBlockContent(moved, xform); es != Acad::eOk) return es;
  placeBlockMatrix(moved, xform);
  level = Level::kMultiLeader;
  for (size_t k = 0; k < moved.groups().size(); ++k) {
    AcDbDxfGroup& g = moved.groups()[k];
    level = levelAfter(level, g, g.kind == AcDbDxfKind::kString ? moved.text(k) : std::wstring_view());
    if (level == Level::kContext) {
      switch (g.code) {
        case 10: case 12: case 110: place(g, xform); break;
        case 11: setPoint(g, AcGePoint3d::kOrigin + textNormalAfter); break;
        case 13: case 111: case 112: turn(g, xform); break;
        case 42: add(g, textTurn); break;
        case 40: case 41: case 43: case 44: case 140: case 142: case 143: case 144: case 145:
          scale(g, map.scale);
          break;
        default: break;
      }
    } else if (level == Level::kLeader) {
      switch (g.code) {
        case 10: case 12: case 13: place(g, xform); break;
        case 11: turn(g, xform); break;
        case 40: scale(g, map.scale); break;
        default: break;
      }
    } else if (level == Level::kLine && (g.code == 10 || g.code == 11 || g.code == 12)) {
      place(g, xform);
    }
  }
  groups = std::move(moved);
  return Acad::eOk;
}

// ---- Traces and wipeouts ----

// The corners (10 to 13) in the trace's object coordinates, its thickness
// (39) and normal (210), as a 2D solid's.
Acad::ErrorStatus transformTrace(AcDbEntity&, std::wstring_view, AcDbProxyGroups& groups, AcDbKeptParts&,
                                 const AcGeMatrix3d& xform, AcDbDatabase*) {
  AcGePoint3d corners[4];
  for (int k = 0; k < 4; ++k) corners[k] = groups.pointOr(10 + k, AcGePoint3d::kOrigin);
  AcGeVector3d normal = normalOf(groups);
  double thickness = groups.realOr(39, 0.0);
  if (Acad::ErrorStatus es = acdbTransformSolidCorners(corners, normal, thickness, xform); es != Acad::eOk)
    return es;
  for (AcDbDxfGroup& g : groups.groups()) {
    if (g.code >= 10 && g.code <= 13 && g.kind == AcDbDxfKind::kPoint) setPoint(g, corners[g.code - 10]);
    if (g.code == 39 && g.kind == AcDbDxfKind::kReal) g.v[0] = thickness;
  }
  setNormal(groups, normal, L"AcDbTrace");
  return Acad::eOk;
}

// The insertion point (10) and the sides of a pixel (11, 12), in world
// coordinates; the clip boundary, in pixels, stays.
Acad::ErrorStatus transformWipeout(AcDbEntity&, std::wstring_view, AcDbProxyGroups& groups, AcDbKeptParts&,
                                   const AcGeMatrix3d& xform, AcDbDatabase*) {
  const AcGeVector3d u = groups.pointOr(11, AcGePoint3d(1, 0, 0)).asVector();
  const AcGeVector3d v = groups.pointOr(12, AcGePoint3d(0, 1, 0)).asVector();
  if (xform.frameNormal(u, v).isZeroLength()) return Acad::eDegenerateGeometry;
  const AcGeVector3d uImage = xform * u, vImage = xform * v;
  if (std::fabs((uImage / uImage.length()).dotProduct(vImage / vImage.length())) > 1e-9)
    return Acad::eCannotScaleNonUniformly;
  for (AcDbDxfGroup& g : groups.groups()) {
    if (g.code == 10) place(g, xform);
    if (g.code == 11 || g.code == 12) carry(g, xform);
  }
  return Acad::eOk;
}

using Transform = Acad::ErrorStatus (*)(AcDbEntity& entity, std::wstring_view dxfType, AcDbProxyGroups& groups,
                                        AcDbKeptParts& parts, const AcGeMatrix3d& xform, AcDbDatabase* db);

struct KeptType {
  std::wstring_view dxfType;
  Transform transform;
};

constexpr KeptType kKeptTypes[] = {
    {L"DIMENSION", transformDimension},
    {L"ARC_DIMENSION", transformDimension},
    {L"LARGE_RADIAL_DIMENSION", transformDimension},
    {L"LEADER", transformLeader},
    {L"MULTILEADER", transformMultiLeader},
    {L"MLEADER", transformMultiLeader},
    {L"TRACE", transformTrace},
    {L"WIPEOUT", transformWipeout},
};

}  // namespace

Acad::ErrorStatus acdbTransformKept(AcDbEntity& entity, std::wstring_view dxfType, AcDbProxyGroups& groups,
                                    AcDbKeptParts& parts, const AcGeMatrix3d& xform, AcDbDatabase* db) {
  for (const KeptType& kept : kKeptTypes)
    if (kept.dxfType == dxfType) return kept.transform(entity, dxfType, groups, parts, xform, db);
  return Acad::eNotApplicable;
}

void acdbAddKeptParts(AcDbEntity& entity, AcDbProxyGroups& groups, AcDbKeptParts& parts) {
  AcDbDatabase* db = entity.database();
  if (!parts.block || !db) return;
  std::vector<std::unique_ptr<AcDbEntity>> entities = std::move(*parts.block);
  parts.block.reset();
  AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
  if (table.openStatus() != Acad::eOk) return;
  auto* record = new AcDbBlockTableRecord();
  record->setName(L"*D");
  AcDbObjectId id;
  if (table->add(id, record) != Acad::eOk) {
    delete record;
    return;
  }
  for (std::unique_ptr<AcDbEntity>& piece : entities) {
    AcDbEntity* joining = piece.release();
    if (record->appendAcDbEntity(joining) != Acad::eOk) {
      delete joining;
      continue;
    }
    joining->close();
  }
  for (size_t k = 0; k < groups.groups().size(); ++k)
    if (groups.groups()[k].code == 2 && groups.groups()[k].kind == AcDbDxfKind::kString) {
      groups.setText(k, record->name());
      break;
    }
  record->close();
}

Adesk::UInt64 acdbKeptPartsHandles(const AcDbKeptParts& parts) {
  if (!parts.block) return 0;
  Adesk::UInt64 handles = 1;
  for (const std::unique_ptr<AcDbEntity>& entity : *parts.block) handles += 1 + entity->handlesForParts();
  return handles;
}

AcDbKeptParts acdbCopyKeptParts(const AcDbKeptParts& parts) {
  AcDbKeptParts copy;
  if (!parts.block) return copy;
  copy.block.emplace();
  for (const std::unique_ptr<AcDbEntity>& entity : *parts.block)
    copy.block->emplace_back(AcDbEntity::cast(entity->clone()));
  return copy;
}
