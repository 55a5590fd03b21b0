/*
 * Fills boundaries with solid or patterned hatches and reads hatches back as areas or as boundary
 * entities. Hatches are made in two ways: by running the _HATCH command and picking up the newest
 * entity, or by building an AcDbHatch in memory and appending it to model space. Both ways take
 * the colour as a small function applied to the hatch, so index and full colours share one path.
 * Area and boundary queries open an existing hatch for reading, and the boundary query adds new
 * entities to the drawing.
 */
#include "base/ArxHatch.h"

#include <cmath>
#include <memory>

#include "base/ArxEntity.h"
#include "base/ArxLine.h"
#include "base/ArxSystemVar.h"
#include "base/ModelSpaceAppend.h"
#include "db/arc.h"
#include "db/boundary_pieces.h"
#include "db/circle.h"
#include "db/curve.h"
#include "db/ellipse.h"
#include "db/entname.h"
#include "db/hatch.h"
#include "db/open.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/geomutil.h"
#include "ed/printf.h"
#include "ed/selset.h"
#include "ge/circarc2d.h"
#include "ge/boundary_region.h"
#include "ge/ellipArc2d.h"
#include "ge/lineseg2d.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxHatch)

namespace {

// The drawing's newest entity, or the null id.
AcDbObjectId newestEntity() {
  ads_name name;
  AcDbObjectId id;
  if (acdbEntLast(name) == RTNORM) acdbGetObjectId(id, name);
  return id;
}

// Runs "_HATCH" "SOLID" over the boundary argument with the command echo off, and colours the hatch it
// made. Only an entity newer than the drawing's newest before the command counts as that hatch.
template <typename Colour>
int hatchByCommand(int boundaryType, const Adesk::IntPtr* boundary, const Colour& colour, AcDbObjectId& hatch) {
  // The start value 1 is what gets restored if CMDECHO cannot be read.
  int echo = 1;
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  AcDbObjectId before = newestEntity();
  // boundaryType tells acedCommand how to read the boundary argument: RTENAME for a single entity
  // name, RTPICKS for a selection set. The closing 0 ends the argument list.
  acedCommand(RTSTR, L"_HATCH", RTSTR, L"SOLID", boundaryType, boundary, RTSTR, L"", 0);
  AcDbObjectId after = newestEntity();
  int result = 0;
  if (after != before) {
    // The newest entity need not be a hatch. If it is of another class this open fails, the result
    // stays 0 and the entity is left alone.
    AcDbObjectPointer<AcDbHatch> made(after, AcDb::kForWrite);
    if (made.openStatus() == Acad::eOk) {
      colour(*made.object());
      // Written only on success, so the callers null the id before they come here.
      hatch = after;
      result = 1;
    }
  }
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
  return result;
}

template <typename Colour>
int hatchArrayByCommand(const AcArray<AcDbObjectId>& boundaries, const Colour& colour, AcDbObjectId& hatch) {
  hatch.setNull();
  // Leaving before the selection set exists means that every set made below is also freed below.
  if (boundaries.isEmpty()) return 0;
  ads_name set;
  ArxEntity::Arx_addIdArrToSS(boundaries, set);
  int result = hatchByCommand(RTPICKS, set, colour, hatch);
  acedSSFree(set);
  return result;
}

// The index is captured by value, so the returned function can be used after this call has ended.
// It works on a hatch already in the drawing as well as on one still in memory.
auto colourIndex(int index) {
  return [index](AcDbHatch& h) { h.setColorIndex(static_cast<Adesk::UInt16>(index), true); };
}

auto fullColour(const AcCmColor& color) {
  return [color](AcDbHatch& h) { h.setColor(color, true); };
}

// A hatch outside the database with the fixed properties of the fills built here.
std::unique_ptr<AcDbHatch> newHatch() {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setNormal(AcGeVector3d::kZAxis);
  hatch->setElevation(0.0);
  // An associative hatch keeps the ids of its boundary objects, which boundaryObjectsArea later
  // reads back.
  hatch->setAssociative(true);
  return hatch;
}

// Appends the hatch to model space; 1 when it went in (then it is closed), else it is deleted.
int appendHatch(std::unique_ptr<AcDbHatch> hatch, AcDbObjectId& id) {
  id = appendToModelSpace(std::move(hatch));
  return id.isNull() ? 0 : 1;
}

template <typename Colour>
int solidHatch(AcDbObjectId boundary, const Colour& colour, AcDbObjectId& hatch) {
  hatch.setNull();
  if (boundary.isNull()) return 0;
  std::unique_ptr<AcDbHatch> made = newHatch();
  colour(*made);
  made->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  made->setHatchStyle(AcDbHatch::kNormal);
  AcDbObjectIdArray ids;
  ids.append(boundary);
  made->appendLoop(AcDbHatch::kExternal, ids);
  made->evaluateHatch();
  // The append alone decides the result here, whereas patternHatch also requires the evaluation to
  // succeed.
  return appendHatch(std::move(made), hatch);
}

int patternHatch(const AcArray<AcDbObjectId>& boundaries, Adesk::Int32 loopType, const CString& pattern,
                 int colorIndex, double scale, double angle, AcDbObjectId& hatch) {
  hatch.setNull();
  if (pattern.IsEmpty()) return 0;
  std::unique_ptr<AcDbHatch> made = newHatch();
  made->setColorIndex(static_cast<Adesk::UInt16>(colorIndex), true);
  made->setPatternScale(scale);
  made->setPatternAngle(angle);
  made->setPattern(AcDbHatch::kPreDefined, pattern.GetString());
  made->setHatchStyle(AcDbHatch::kNormal);
  made->appendLoop(loopType, boundaries);
  Acad::ErrorStatus es = made->evaluateHatch();
  if (es == Acad::eHatchTooDense) acutPrintf(L"\n实体的填充比例不正确!");
  // The hatch is evaluated before it is appended, so a failed one never reaches the drawing and is
  // freed with its unique_ptr. Only a pattern that is too dense for its scale is also reported on
  // the command line.
  if (es != Acad::eOk) return 0;
  return appendHatch(std::move(made), hatch);
}

AcArray<AcDbObjectId> single(AcDbObjectId id) {
  AcArray<AcDbObjectId> ids;
  ids.append(id);
  return ids;
}

// Loop by loop: a loop inside an odd number of others is an island and takes its area away.
double loopsArea(const AcDbHatch& hatch) { return AcGeBoundary::nestedArea(acdbHatchOutlines(hatch)); }

// Adds up the whole area of each boundary object without regard to one lying inside another.
// Objects that are not curves, or that give no area, count as nothing.
double boundaryObjectsArea(const AcDbHatch& hatch) {
  AcDbObjectIdArray ids;
  hatch.getAssocObjIds(ids);
  double total = 0.0;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    double area = 0.0;
    // The absolute value keeps a negative area from cancelling another object's.
    if (curve.openStatus() == Acad::eOk && curve->getArea(area) == Acad::eOk) total += std::abs(area);
  }
  return total;
}

AcGePoint3d flat(const AcGePoint2d& p) { return {p.x, p.y, 0.0}; }

AcDbObjectId rebuildPolylineLoop(const AcDbHatch& hatch, int index) {
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  hatch.getLoopAt(index, type, vertices, bulges);
  auto* pline = new AcDbPolyline();
  for (int i = 0; i < vertices.length(); ++i)
    pline->addVertexAt(static_cast<unsigned int>(i), vertices[i], i < bulges.length() ? bulges[i] : 0.0, 0.0, 0.0);
  pline->setLinetype(L"Continuous");
  return appendToModelSpace(std::unique_ptr<AcDbEntity>(pline));
}

AcDbEntity* arcEntity(const AcGeCircArc2d& arc) {
  AcGePoint3d center = flat(arc.center());
  // A closed arc has coinciding ends, from which no angles could be told apart, so it becomes a
  // circle.
  if (arc.isClosed()) return new AcDbCircle(center, AcGeVector3d::kZAxis, arc.radius());
  ads_point c = {center.x, center.y, 0.0};
  AcGePoint2d s = arc.startPoint(), e = arc.endPoint();
  ads_point sp = {s.x, s.y, 0.0}, ep = {e.x, e.y, 0.0};
  // The angles are measured from the centre to the end points themselves, so they do not depend on
  // the reference direction that the arc counts its own angles from.
  double a = acutAngle(c, sp), b = acutAngle(c, ep);
  // AcDbArc runs counter-clockwise from its first angle to its second. A clockwise edge from 90 to
  // 0 degrees has a = 90 and b = 0, and swapping them gives the arc from 0 to 90, the same points.
  return arc.isClockWise() ? new AcDbArc(center, arc.radius(), b, a) : new AcDbArc(center, arc.radius(), a, b);
}

// A clockwise edge runs its angles the other way round the same ellipse; the entity, always
// counter-clockwise, covers the same points from the negated end angle to the negated start angle.
AcDbEntity* ellipseEntity(const AcGeEllipArc2d& ellipse) {
  // AcDbEllipse takes the major axis as a vector whose length is the major radius, and the minor
  // radius only as a ratio to it.
  AcGeVector2d major = ellipse.majorAxis() * ellipse.majorRadius();
  double ratio = ellipse.minorRadius() / ellipse.majorRadius();
  double start = ellipse.startAng(), end = ellipse.endAng();
  if (ellipse.isClockWise()) {
    // The new start is held aside because end is overwritten before start. Angles 0 to 90 degrees
    // become -90 to 0.
    double s = -end;
    end = -start;
    start = s;
  }
  return new AcDbEllipse(flat(ellipse.center()), AcGeVector3d::kZAxis, AcGeVector3d(major.x, major.y, 0.0), ratio,
                         start, end);
}

void rebuildEdgeLoop(const AcDbHatch& hatch, int index, AcArray<AcDbObjectId>& ids) {
  Adesk::Int32 type = 0;
  AcGeVoidPointerArray edges;
  AcGeIntArray edgeTypes;
  hatch.getLoopAt(index, type, edges, edgeTypes);
  for (int k = 0; k < edges.length(); ++k) {
    // getLoopAt hands over the edge curves as bare pointers that this loop has to free. Taking
    // each one at the top of its round frees it on the continue path too.
    std::unique_ptr<AcGeCurve2d> edge(static_cast<AcGeCurve2d*>(edges[k]));
    AcDbEntity* entity = nullptr;
    if (edgeTypes[k] == AcDbHatch::kLine) {
      // Arx_CreateLine puts the line into the drawing and returns its id, so line edges skip the
      // append below.
      if (auto* line = dynamic_cast<const AcGeLineSeg2d*>(edge.get()))
        ids.append(ArxLine::Arx_CreateLine(flat(line->startPoint()), flat(line->endPoint())));
      continue;
    }
    if (edgeTypes[k] == AcDbHatch::kCirArc) {
      if (auto* arc = dynamic_cast<const AcGeCircArc2d*>(edge.get())) entity = arcEntity(*arc);
    } else if (edgeTypes[k] == AcDbHatch::kEllArc) {
      if (auto* ellipse = dynamic_cast<const AcGeEllipArc2d*>(edge.get())) entity = ellipseEntity(*ellipse);
    }
    // An edge of another type, or one whose object does not match its stated type, leaves entity
    // null and adds no id.
    if (entity) ids.append(appendToModelSpace(std::unique_ptr<AcDbEntity>(entity)));
  }
}

}  // namespace

int ArxHatch::Arx_HatchEntUseColor2(AcDbObjectId boundary, int colorIndex, AcDbObjectId& hatch) {
  hatch.setNull();
  if (boundary.isNull()) return 0;
  ads_name name;
  if (acdbGetAdsName(name, boundary) != Acad::eOk) return 0;
  // This variant goes through the command, while Arx_HatchEntUseColor builds the hatch in memory.
  return hatchByCommand(RTENAME, name, colourIndex(colorIndex), hatch);
}

int ArxHatch::Arx_HatchEntArrUseColor(AcArray<AcDbObjectId> boundaries, int colorIndex, AcDbObjectId& hatch) {
  return hatchArrayByCommand(boundaries, colourIndex(colorIndex), hatch);
}

int ArxHatch::Arx_HatchEntArrUseColor(AcArray<AcDbObjectId> boundaries, AcCmColor color, AcDbObjectId& hatch) {
  return hatchArrayByCommand(boundaries, fullColour(color), hatch);
}

int ArxHatch::Arx_HatchEntUseColor(AcDbObjectId boundary, int colorIndex, AcDbObjectId& hatch) {
  return solidHatch(boundary, colourIndex(colorIndex), hatch);
}

int ArxHatch::Arx_HatchEntUseColor(AcDbObjectId boundary, AcCmColor color, AcDbObjectId& hatch) {
  return solidHatch(boundary, fullColour(color), hatch);
}

int ArxHatch::Arx_HatchEntUsePattern(AcArray<AcDbObjectId> boundaries, CString pattern, double scale, double angle,
                                     AcDbObjectId& hatch) {
  // The whole array goes into one appendLoop call, so the objects together form a single loop.
  // Colour index 7 is used when the caller names none.
  return patternHatch(boundaries, AcDbHatch::kDefault, pattern, 7, scale, angle, hatch);
}

int ArxHatch::Arx_HatchEntUsePattern(AcDbObjectId boundary, CString pattern, double scale, double angle,
                                     AcDbObjectId& hatch) {
  return patternHatch(single(boundary), AcDbHatch::kExternal, pattern, 7, scale, angle, hatch);
}

int ArxHatch::Arx_HatchEntUsePattern(AcDbObjectId boundary, CString pattern, int colorIndex, double scale,
                                     double angle, AcDbObjectId& hatch) {
  return patternHatch(single(boundary), AcDbHatch::kExternal, pattern, colorIndex, scale, angle, hatch);
}

int ArxHatch::Arx_GetHatchPatternName(AcDbObjectId hatch, CString& name) {
  name = L"";
  AcDbObjectPointer<AcDbHatch> h(hatch, AcDb::kForRead);
  if (h.openStatus() != Acad::eOk) return 0;
  name = h->patternName();
  return 1;
}

int ArxHatch::Arx_SetHatchScale(AcDbObjectId hatch, double scale) {
  AcDbObjectPointer<AcDbHatch> h(hatch, AcDb::kForWrite);
  if (h.openStatus() != Acad::eOk) return 0;
  return h->setPatternScale(scale) == Acad::eOk ? 1 : 0;
}

int ArxHatch::Arx_CalAreaOfHatch(AcDbObjectId hatch, double& area) {
  area = 0.0;
  AcDbObjectPointer<AcDbHatch> h(hatch, AcDb::kForRead);
  if (h.openStatus() != Acad::eOk) return 0;
  // The hatch's own area is preferred, and the fallbacks below run only when it fails or is not
  // positive.
  if (h->getArea(area) == Acad::eOk && area > 0.0) return 1;
  area = loopsArea(*h.object());
  // Loops that enclose practically nothing fall back on the boundary objects: with a loop area of
  // 0 and objects of 12 and 3, the result is 15. If these give nothing either, the function still
  // returns 1 with the tiny or zero area.
  if (area < 1e-6) area += boundaryObjectsArea(*h.object());
  return 1;
}

int ArxHatch::Arx_GetBoundOfHatch(AcDbObjectId hatch, AcArray<AcDbObjectId>& ids) {
  // The ids returned are those of entities newly drawn from the loops, not of the objects the
  // hatch was made from. Each call therefore adds another set to model space.
  ids.removeAll();
  AcDbObjectPointer<AcDbHatch> h(hatch, AcDb::kForRead);
  if (h.openStatus() != Acad::eOk) return 0;
  for (int i = 0; i < h->numLoops(); ++i) {
    // The loop type is a set of flags, so the polyline bit is tested with & and may come together
    // with others. A polyline loop gives one entity, an edge loop up to one for each edge.
    if (h->loopTypeAt(i) & AcDbHatch::kPolyline)
      ids.append(rebuildPolylineLoop(*h.object(), i));
    else
      rebuildEdgeLoop(*h.object(), i, ids);
  }
  return 1;
}
