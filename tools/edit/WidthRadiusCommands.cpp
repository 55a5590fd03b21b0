/*
 * Applies one width, radius, text height or curve fit to a whole selection. The three commands
 * with a number read it through askDefault, which writes it straight into ToolsData() so that it
 * is offered again next time. For widths, polylineToWiden first turns lines, arcs and circles into
 * polylines, using the vertex and bulge lists from replacementPath. Entities of other types, or
 * ones that cannot be opened, are passed over and the loop goes on.
 */
#include "tools/edit/WidthRadiusCommands.h"

#include <cmath>

#include "base/ArxArc.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxText.h"
#include "common/command_echo.h"
#include "db/arc.h"
#include "db/circle.h"
#include "db/entname.h"
#include "db/line.h"
#include "db/open.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "tools/edit/entity_display_props.h"
#include "tools/frame/CDocData.h"

namespace {

// A number typed at the prompt becomes the default; every other answer keeps it. The answer is returned.
int askDefault(const ACHAR* format, double& value) {
  // The format must hold one floating-point placeholder, which shows the present default. Unlike
  // the returned code, value changes only on a typed number.
  CString prompt;
  prompt.Format(format, value);
  double typed = value;
  const int answer = acedGetReal(prompt, &typed);
  if (answer == RTNORM) value = typed;
  return answer;
}

// The vertices and bulges of the polyline that replaces a line, an arc or a circle; false for other entities.
bool replacementPath(AcDbObjectId id, AcArray<AcGePoint3d>& vertices, AcArray<double>& bulges) {
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) {
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return false;
    vertices = {line->startPoint(), line->endPoint()};
    // One bulge for each vertex; the last one starts no segment.
    bulges = {0.0, 0.0};
    return true;
  }
  if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id)) return ArxArc::Arx_TransArcToPolyline(id, vertices, bulges) != 0;
  if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(id)) return TakeCircleVertices(id, vertices, bulges) != 0;
  return false;
}

// Replaces a line, arc or circle by an open polyline with its properties and records, or gives back the polyline itself;
// null for other entities and for an entity that cannot be changed (on a locked layer), which stays as it is.
AcDbObjectId polylineToWiden(AcDbObjectId id) {
  if (ArxJudgeClass::Arx_JudgeIsAcDbPolyline(id) || ArxJudgeClass::Arx_JudgeIsAcDb2dPolyline(id)) return id;
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!replacementPath(id, vertices, bulges)) return AcDbObjectId::kNull;
  // Opened for writing before the polyline is made, so a source that could not be erased does not
  // end up with a duplicate on top of it.
  AcDbEntityPointer source(id, AcDb::kForWrite);
  if (source.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  const AcDbObjectId made = ArxPolyline::Arx_CreatePolyine(vertices, bulges);
  if (made.isNull()) return made;
  {
    // The inner block closes the new polyline before its id is returned, because the width change
    // needs to open it again.
    AcDbEntityPointer polyline(made, AcDb::kForWrite);
    if (polyline.openStatus() == Acad::eOk) {
      polyline->setPropertiesFrom(source.object());
      // Extended data is not among the properties that setPropertiesFrom copies, so it is carried
      // over separately.
      CopyRecords(*source, *polyline);
    }
  }
  source->erase();
  return made;
}

}  // namespace

void CircleAsHalfCircles(const AcGePoint3d& centre, double radius, AcArray<AcGePoint3d>& vertices,
                         AcArray<double>& bulges) {
  // A bulge is the tangent of a quarter of the arc's angle, so a half circle of 180 degrees has
  // tan 45 = 1. For centre (10, 5) and radius 3 the points are (13, 5), (7, 5) and (13, 5),
  // running counterclockwise; the final 0 starts no segment.
  const double r = std::fabs(radius);
  const AcGePoint3d east(centre.x + r, centre.y, centre.z), west(centre.x - r, centre.y, centre.z);
  vertices = {east, west, east};
  bulges = {1.0, 1.0, 0.0};
}

int TakeCircleVertices(AcDbObjectId circle, AcArray<AcGePoint3d>& vertices, AcArray<double>& bulges) {
  // Cleared before the circle is opened, so a failure never leaves values from an earlier call.
  vertices.removeAll();
  bulges.removeAll();
  AcDbObjectPointer<AcDbCircle> opened(circle, AcDb::kForRead);
  if (opened.openStatus() != Acad::eOk) return 0;
  CircleAsHalfCircles(opened->center(), opened->radius(), vertices, bulges);
  return 1;
}

void LineWeightAdjust() {
  AcArray<AcDbObjectId> ids;
  // Selection comes before the prompt, so an empty selection ends the command without touching the
  // stored width.
  if (!ArxSelectEntity::Arx_SelectEntity(ids)) return;
  double& width = ToolsData().m_dLineWidth;
  askDefault(L"\n指定线宽<%0.3f>:", width);
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId polyline = polylineToWiden(ids[i]);
    // The id may be that of the replacement polyline and not the selected one, because a converted
    // source has been erased by now.
    if (!polyline.isNull()) ArxPolyline::Arx_ChangeAllPLWidth(polyline, width);
  }
}

void ModifyRadius() {
  AcArray<AcDbObjectId> ids;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择圆或圆孤:", ids)) return;
  double& radius = ToolsData().m_dRadius;
  askDefault(L"\n指定半径<%0.3f>:", radius);
  for (int i = 0; i < ids.length(); ++i) {
    // Each entity is opened as its own class, since circle and arc have separate setRadius
    // methods; anything else in the selection is ignored.
    if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(ids[i])) {
      AcDbObjectPointer<AcDbCircle> circle(ids[i], AcDb::kForWrite);
      if (circle.openStatus() == Acad::eOk) circle->setRadius(radius);
    } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(ids[i])) {
      AcDbObjectPointer<AcDbArc> arc(ids[i], AcDb::kForWrite);
      if (arc.openStatus() == Acad::eOk) arc->setRadius(radius);
    }
  }
}

void TextAdjust() {
  double& height = ToolsData().m_dTextHeight;
  // Cancelling here ends the command before anything is selected, while Enter goes on with the
  // stored height.
  if (askDefault(L"\n指定字高<%0.3f>:", height) == RTCAN) return;
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntity(ids);
  for (int i = 0; i < ids.length(); ++i) {
    if (ArxJudgeClass::Arx_JudgeIsAcDbText(ids[i])) ArxText::Arx_ChangeTextHeight(ids[i], height);
  }
}

void PeditFPline() {
  AcArray<AcDbObjectId> ids, polylines;
  if (!ArxSelectEntity::Arx_SelectEntity(L"\n选择多段线:", ids)) return;
  // Filtered first, so the command can report that no polyline was selected before it silences the
  // echo.
  for (int i = 0; i < ids.length(); ++i) {
    if (ArxJudgeClass::Arx_JudgeIsPolyline(ids[i])) polylines.append(ids[i]);
  }
  if (polylines.isEmpty()) {
    acutPrintf(L"\n没有选择到多段线!");
    return;
  }
  // Lives until the function returns and so covers all the PEDIT runs below.
  CmdEchoOff quiet;
  for (int i = 0; i < polylines.length(); ++i) {
    ads_name name;
    // The command takes entity names, not object ids; an id without a name is skipped.
    if (acdbGetAdsName(name, polylines[i]) != Acad::eOk) continue;
    // The arguments are pairs of type code and value, and the final 0 closes the list. Each
    // polyline gets its own PEDIT run.
    acedCommand(RTSTR, L"PEDIT", RTENAME, name, RTSTR, L"F", RTSTR, L"", RTSTR, L"", 0);
  }
}
