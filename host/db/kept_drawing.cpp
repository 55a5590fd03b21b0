#include "db/kept_drawing.h"

#include <vector>

#include "db/blockref.h"
#include "db/database.h"
#include "db/gecurve_entity.h"
#include "db/leader_drawing.h"
#include "db/multileader_drawing.h"
#include "db/named_block_entry.h"
#include "db/proxy.h"
#include "db/solid.h"
#include "db/symtable.h"
#include "db/wipeout_drawing.h"
#include "db/world_draw.h"
#include "ge/nurbCurve3d.h"

namespace {

using Drawing = void (*)(const AcDbEntity& entity, const AcDbProxyGroups& groups, AcGiWorldDraw* wd);

// A dimension's block holds what it shows, in world coordinates, each piece
// in its own plane (a mirrored dimension's pieces mirrored): it is drawn as
// a reference would draw it at the block's place, group 12, which a file
// gives in the dimension's object coordinates (the origin when absent).
void drawDimension(const AcDbEntity& entity, const AcDbProxyGroups& groups, AcGiWorldDraw* wd) {
  const AcDbDatabase* db = entity.database();
  if (!db) return;
  const std::wstring name(groups.textOr(2, L""));
  const AcDbObjectId block = acdbRecordOr(AcDbObjectId(), db->blockTableId(), name.c_str());
  if (!block.isValid()) return;
  const AcGeMatrix3d fromObject = acdbOcsPlane(groups.pointOr(210, AcGePoint3d(0, 0, 1)).asVector()).planeToWorld();
  AcDbBlockReference placed(fromObject * groups.pointOr(12, {}), block);
  acdbDrawBlockOf(placed, wd);
}

void drawTrace(const AcDbEntity&, const AcDbProxyGroups& groups, AcGiWorldDraw* wd) {
  const AcGePoint3d corners[4] = {groups.pointOr(10, {}), groups.pointOr(11, {}), groups.pointOr(12, {}),
                                  groups.pointOr(13, {})};
  acdbDrawSolidOutline(wd, corners, groups.pointOr(210, AcGePoint3d(0, 0, 1)).asVector());
}

struct KeptType {
  std::wstring_view dxfType;
  Drawing draw;
};

constexpr KeptType kKeptTypes[] = {
    {L"DIMENSION", drawDimension},
    {L"ARC_DIMENSION", drawDimension},
    {L"LARGE_RADIAL_DIMENSION", drawDimension},
    {L"TRACE", drawTrace},
    {L"LEADER", acdbDrawLeader},
    {L"MULTILEADER", acdbDrawMultiLeader},
    {L"MLEADER", acdbDrawMultiLeader},
    {L"WIPEOUT", acdbDrawWipeout},
};

}  // namespace

void acdbDrawKept(const AcDbEntity& entity, std::wstring_view dxfType, const AcDbProxyGroups& groups,
                  AcGiWorldDraw* wd) {
  for (const KeptType& kept : kKeptTypes)
    if (kept.dxfType == dxfType) kept.draw(entity, groups, wd);
}

void acdbDrawBlockOf(AcDbBlockReference& reference, AcGiWorldDraw* wd) {
  // The blocks being drawn so. Such a block seldom holds another entity
  // that draws a block so; a damaged drawing's chain of them is drawn
  // AcDbNamedBlockEntry::kDeepest deep.
  thread_local std::vector<const AcDbStub*> drawing;
  const AcDbNamedBlockEntry entry(drawing, reference.blockTableRecord().stub());
  if (!entry.entered()) return;
  if (!wd->geometry().draw(reference)) reference.worldDraw(wd);
}

void acdbDrawArrowhead(AcGiWorldDraw* wd, const AcGePoint3d& tip, const AcGeVector3d& back, double size,
                       const AcGeVector3d& normal) {
  if (!(size > 0.0) || back.isZeroLength()) return;
  const AcGeVector3d along = back.normal() * size;
  AcGeVector3d across = normal.crossProduct(along);
  if (across.isZeroLength()) across = AcGeVector3d::kZAxis.crossProduct(along);
  if (across.isZeroLength()) return;
  across = across.normal() * (size / 6.0);
  const AcGePoint3d outline[3] = {tip, tip + along + across, tip + along - across};
  acgiFilledPolygon(*wd, 3, outline);
}

AcGeVector3d acdbDrawLeaderPath(AcGiWorldDraw* wd, const AcGePoint3dArray& points, bool fitted) {
  if (points.length() < 2) return {};
  if (fitted && points.length() > 2) {
    const AcGeNurbCurve3d curve(points);
    acdbDrawCurve(wd, curve);
    AcGeInterval range;
    curve.getInterval(range);
    return curve.firstDeriv(range.lowerBound());
  }
  wd->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr());
  return points[1] - points[0];
}
