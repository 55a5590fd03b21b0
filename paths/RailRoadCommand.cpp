/*
 * Turns each centre line the user draws into a railway symbol. BuildRailway offsets the centre
 * line into four rails and adds wide polylines on alternate intervals as the filled blocks, then
 * returns all the ids for grouping. The centre line must exist until that is done, and is erased
 * afterwards even when nothing was built.
 */
#include "paths/RailRoadCommand.h"

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxPolyline.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/frame.h"
#include "paths/CDlgRailRoad.h"
#include "paths/rail_geometry.h"
#include "paths/style_blocks.h"
#include "common/CurrentLayerScope.h"
#include "planting/TarvoSoftResources.h"

namespace {

// The vertices and bulges of a lightweight polyline, its closing segment
// included when it is closed; false when it is none.
bool ReadCourse(AcDbObjectId id, AcArray<AcGePoint3d>& vertices, AcArray<double>& bulges) {
  AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return false;
  for (unsigned i = 0; i < line->numVerts(); ++i) {
    AcGePoint3d at;
    double bulge = 0.0;
    line->getPointAt(i, at);
    line->getBulgeAt(i, bulge);
    vertices.append(at);
    bulges.append(bulge);
  }
  // A closed course of four vertices becomes five points with four bulges, the fourth bulge
  // belonging to the closing segment.
  if (line->isClosed() && vertices.length() > 1) vertices.append(vertices.first());
  return vertices.length() > 1;
}

// The first offset curve of the centre line at the distance, continuous; the others go.
void AddOffsetLine(AcDbObjectId centre, double distance, AcDbObjectIdArray& parts) {
  const AcDbObjectIdArray offsets = AppendOffsetCurves(centre, distance);
  // Keeps at most one line per distance, so an offset that splits into several curves leaves only
  // its first.
  for (int i = 0; i < offsets.length(); ++i) {
    if (i > 0) {
      ArxEntity::Arx_EraseEntity(offsets[i]);
      continue;
    }
    ArxEntity::Arx_ChangeEntLineType(offsets[i], CString(L"Continuous"));
    parts.append(offsets[i]);
  }
}

// The railway symbol of one centre line; its entities.
AcDbObjectIdArray BuildRailway(AcDbObjectId centre, double width, double spacing) {
  AcDbObjectIdArray parts;
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!ReadCourse(centre, vertices, bulges)) return parts;
  // For a width of 8, a is 2 and b is 4: the inner lines lie 1 and the outer ones 2 from the
  // centre. The blocks are polylines of width a, which fills the space between the inner lines
  // exactly.
  const double a = width / 4, b = width / 2;
  for (double distance : {a / 2, -a / 2, b / 2, -b / 2}) AddOffsetLine(centre, distance, parts);
  const std::vector<double> divisions = RailDivisions(CourseLength(vertices, bulges), spacing);
  // Steps by two to leave every second interval open. Five divisions give blocks from 0 to 1 and
  // from 2 to 3; the last division has no partner and starts none.
  for (size_t i = 0; i + 1 < divisions.size(); i += 2) {
    AcArray<AcGePoint3d> points;
    AcArray<double> pieceBulges;
    BuildRailPiece(vertices, bulges, divisions[i], divisions[i + 1], points, pieceBulges);
    AcArray<AcGePoint2d> plan;
    for (const AcGePoint3d& p : points) plan.append(AcGePoint2d(p.x, p.y));
    AcDbObjectId block;
    if (plan.length() > 1 && ArxPolyline::Arx_CreatePolyine(plan, pieceBulges, a, CString(L"铁路"), 0, block))
      parts.append(block);
  }
  return parts;
}

}  // namespace

void CmdDrawRailRoad() {
  TarvoSoftResourceScope resources;
  double width = 0.0, spacing = 0.0;
  {
    CDlgRailRoad dialog(acedGetAcadFrame());
    if (dialog.DoModal() != IDOK) return;
    width = dialog.railWidth;
    spacing = dialog.spacing;
  }
  CurrentLayerScope layer(L"铁路");
  AcDbObjectId centre;
  // Repeats until drawing returns no further line, so one run can make several railways, each with
  // its own group.
  while (ArxDraw::Arx_Draw(centre)) {
    const AcDbObjectIdArray parts = BuildRailway(centre, width, spacing);
    ArxEntity::Arx_EraseEntity(centre);
    if (parts.isEmpty()) continue;
    AcDbObjectId group;
    ArxGroup::Arx_CreateGroup(L"*NoName", group);
    for (const AcDbObjectId& id : parts) ArxGroup::Arx_addEntToGroup(id, group);
  }
}
