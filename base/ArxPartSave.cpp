#include "base/ArxPartSave.h"

#include <memory>
#include <vector>

#include "base/ArxArc.h"
#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLine.h"
#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxTransClass.h"
#include "base/BoundaryCut.h"
#include "base/ModelSpaceAppend.h"
#include "base/PolylineKinds.h"
#include "db/arc.h"
#include "db/blockref.h"
#include "db/circle.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "db/sortents.h"
#include "ed/display.h"
#include "ed/reference_refusal.h"

KORVEL_BASE_STATIC_CLASS_DEFINE(ArxPartSave)

namespace {

using Ids = AcArray<AcDbObjectId>;

// What cutting one entity gave: the new pieces, or the word that the entity is to be copied whole (it
// does not meet the boundary and lies inside, or it could not be cut), and how often it met the boundary.
struct Clipped {
  bool whole = false;
  Ids pieces;
  int crossings = 0;
};

AcDbObjectId wholeCopy(AcDbObjectId id) {
  AcDbObjectId copy;
  ArxEntity::Arx_CopyEntity(id, copy);
  return copy;
}

// Appends an entity made here to model space with the general properties of the entity it came from.
AcDbObjectId appendFrom(std::unique_ptr<AcDbEntity> entity, AcDbObjectId source) {
  const AcDbObjectId id = appendToModelSpace(std::move(entity));
  if (!id.isNull()) ArxEntity::Arx_SetPropertiesFrom(source, id);
  return id;
}

// An arc as a two-vertex polyline with its bulge.
AcDbObjectId arcPiece(AcDbArc* arc, AcDbObjectId source) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges;
  ArxArc::Arx_TransArcToPolyline(arc, pts, bulges);
  const AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(pts, bulges);
  if (!id.isNull()) ArxEntity::Arx_SetPropertiesFrom(source, id);
  return id;
}

bool anyCrossings(int) { return true; }

// Cuts the curve and keeps the inside pieces, each made into an entity by `make`. A curve that does not
// meet the boundary is copied whole when it lies inside; one met a number of times that `cuttable`
// refuses is copied whole uncut.
template <typename Make>
Clipped clip(const AcDbCurve& curve, AcDbObjectId boundary, bool (*cuttable)(int), Make&& make) {
  Clipped result;
  std::vector<BoundaryPiece> pieces;
  const bool cut = cutAtBoundary(curve, boundary, result.crossings, pieces);
  if (!cut || !cuttable(result.crossings)) {
    result.whole = true;
    return result;
  }
  if (result.crossings == 0) {
    result.whole = curveInside(curve, boundary);
    return result;
  }
  for (BoundaryPiece& piece : pieces) {
    if (!piece.inside) continue;
    const AcDbObjectId id = make(piece.curve);
    if (!id.isNull()) result.pieces.append(id);
  }
  return result;
}

// A line met more than twice is copied whole.
Clipped clipLine(AcDbObjectId id, AcDbObjectId boundary) {
  AcDbObjectPointer<AcDbLine> line(id, AcDb::kForRead);
  if (!line) return Clipped{true, {}, 0};
  return clip(*line, boundary, [](int crossings) { return crossings <= 2; }, [&](std::unique_ptr<AcDbCurve>& piece) {
    const auto* part = AcDbLine::cast(piece.get());
    const AcDbObjectId made = ArxLine::Arx_CreateLine(part->startPoint(), part->endPoint());
    if (!made.isNull()) ArxEntity::Arx_SetPropertiesFrom(id, made);
    return made;
  });
}

Clipped clipArc(AcDbObjectId id, AcDbObjectId boundary) {
  AcDbObjectPointer<AcDbArc> arc(id, AcDb::kForRead);
  if (!arc) return Clipped{};
  return clip(*arc, boundary, anyCrossings, [&](std::unique_ptr<AcDbCurve>& piece) {
    return arcPiece(AcDbArc::cast(piece.get()), id);
  });
}

// A circle is cut only where it crosses the boundary exactly twice.
Clipped clipCircle(AcDbObjectId id, AcDbObjectId boundary) {
  AcDbObjectPointer<AcDbCircle> circle(id, AcDb::kForRead);
  if (!circle) return Clipped{true, {}, 0};
  return clip(*circle, boundary, [](int crossings) { return crossings == 0 || crossings == 2; }, [&](std::unique_ptr<AcDbCurve>& piece) {
    return arcPiece(AcDbArc::cast(piece.get()), id);
  });
}

// The same outline as a lightweight polyline outside the drawing, so that it can be cut into pieces: in the
// old one's plane, the world points and bulges read taken back into it.
std::unique_ptr<AcDbPolyline> asLightweight(const AcDb2dPolyline& old, AcDbObjectId id) {
  AcArray<AcGePoint3d> pts;
  AcArray<double> bulges, starts, ends;
  ArxPolyline::Arx_TakeAllPLinePtArr(id, pts, bulges);
  ArxPolyline::Arx_TakeAllPLineWidthArr(id, starts, ends);
  auto shape = std::make_unique<AcDbPolyline>();
  const AcGeVector3d normal = old.normal();
  for (int i = 0; i < pts.length(); ++i) {
    const double start = i < starts.length() ? starts[i] : 0.0, end = i < ends.length() ? ends[i] : 0.0;
    const AcGePoint3d own = PolylineKinds::worldToPlane(normal, pts[i]);
    shape->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(own.x, own.y),
                       PolylineKinds::bulgeSeenFromAbove(normal, bulges[i]), start, end);
  }
  shape->setNormal(normal);
  shape->setElevation(old.elevation());
  shape->setClosed(old.isClosed());
  return shape;
}

// Lightweight and 2D polylines give lightweight pieces, with their widths; a 3D polyline that meets the
// boundary is copied whole.
Clipped clipPolyline(AcDbObjectId id, AcDbObjectId boundary) {
  AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return Clipped{};
  std::unique_ptr<AcDbPolyline> converted;
  const AcDbCurve* shape = curve.object();
  if (const auto* old = AcDb2dPolyline::cast(shape)) {
    converted = asLightweight(*old, id);
    shape = converted.get();
  } else if (AcDb3dPolyline::cast(shape)) {
    AcArray<AcGePoint3d> points;
    ArxEntity::Arx_GetintersectPtOfent(curve.object(), boundary, points, 0);
    return Clipped{!points.isEmpty() || curveInside(*shape, boundary), {}, 0};
  }
  return clip(*shape, boundary, anyCrossings, [&](std::unique_ptr<AcDbCurve>& piece) { return appendFrom(std::move(piece), id); });
}

// The ids of a cut, or of a whole copy when the entity is to be copied whole.
void collect(const Clipped& clipped, AcDbObjectId source, Ids& ids) {
  if (clipped.whole) {
    const AcDbObjectId copy = wholeCopy(source);
    if (!copy.isNull()) ids.append(copy);
    return;
  }
  ids.append(clipped.pieces);
}

bool extentsInside(AcDbObjectId id, AcDbObjectId boundary, bool anyCorner) {
  AcDbExtents box;
  {
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (!entity || entity->getGeomExtents(box) != Acad::eOk) return false;
  }
  const bool low = ArxJudgeClass::Arx_JudgePointInRegion(box.minPoint(), boundary) == 1;
  const bool high = ArxJudgeClass::Arx_JudgePointInRegion(box.maxPoint(), boundary) == 1;
  if (!anyCorner) return low && high;
  const AcGePoint3d centre = box.minPoint() + (box.maxPoint() - box.minPoint()) / 2;
  return low || high || ArxJudgeClass::Arx_JudgePointInRegion(centre, boundary) == 1;
}

// One entity of an exploded block reference, already in the drawing: kept, replaced by its inside pieces
// or erased.
void clipExploded(AcDbObjectId id, AcDbObjectId boundary, Ids& ids) {
  Clipped clipped;
  if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) {
    clipped = clipLine(id, boundary);
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(id)) {
    clipped = clipCircle(id, boundary);
  } else if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
    clipped = clipPolyline(id, boundary);
  } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id)) {
    clipped = clipArc(id, boundary);
  } else {
    // Texts, hatches and the rest are not cut: kept when they meet the boundary or lie (mostly) inside.
    clipped.whole = ArxEntity::Arx_JudgeintersectPtOfent(id, boundary, 0) || extentsInside(id, boundary, true);
  }
  if (clipped.whole) {
    ids.append(id);
    return;
  }
  ids.append(clipped.pieces);
  ArxEntity::Arx_EraseEntity(id);
}

}  // namespace

int ArxPartSave::InterceptLine(AcDbObjectId line, AcDbObjectId boundary, AcDbObjectId& id) {
  id = AcDbObjectId();
  const Clipped clipped = clipLine(line, boundary);
  if (clipped.whole && clipped.crossings == 0) id = wholeCopy(line);
  if (!clipped.pieces.isEmpty()) id = clipped.pieces.last();
  return id.isNull() ? 0 : 1;
}

int ArxPartSave::InterceptPLine(AcDbObjectId polyline, AcDbObjectId boundary, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  if (!ArxJudgeClass::Arx_JudgeIsPolyline(polyline)) return 0;
  collect(clipPolyline(polyline, boundary), polyline, ids);
  return 1;
}

int ArxPartSave::InterceptArc(AcDbObjectId arc, AcDbObjectId boundary, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  if (!ArxJudgeClass::Arx_JudgeIsAcDbArc(arc)) return 0;
  collect(clipArc(arc, boundary), arc, ids);
  return 1;
}

int ArxPartSave::InterceptCircle(AcDbObjectId circle, AcDbObjectId boundary, AcDbObjectId& id) {
  id = AcDbObjectId();
  const Clipped clipped = clipCircle(circle, boundary);
  if (clipped.whole && clipped.crossings == 0) id = wholeCopy(circle);
  if (!clipped.pieces.isEmpty()) id = clipped.pieces.first();
  return id.isNull() ? 0 : 1;
}

int ArxPartSave::InterceptBlockRef(AcDbObjectId blockRef, AcDbObjectId boundary, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  const AcDbObjectId copy = wholeCopy(blockRef);
  if (copy.isNull()) return 0;
  if (extentsInside(copy, boundary, false)) {
    ids.append(copy);
    return 1;
  }
  CString layer;
  ArxEntity::Arx_GetEntLayer(blockRef, layer);
  AcDbVoidPtrArray parts;
  Acad::ErrorStatus exploded = Acad::eOk;
  {
    AcDbEntityPointer reference(copy, AcDb::kForRead);
    exploded = reference ? reference->explode(parts) : reference.openStatus();
  }
  ArxEntity::Arx_EraseEntity(copy);
  if (exploded != Acad::eOk) {
    korvelReferenceRefused(exploded, L"无法截取。");
    return 0;
  }
  for (void* part : parts) {
    const AcDbObjectId id = appendToModelSpace(std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(part)));
    if (id.isNull()) continue;
    ArxEntity::Arx_ChangeEntLayer(id, layer);
    clipExploded(id, boundary, ids);
  }
  return 1;
}

int ArxPartSave::InterceptRasterImage(AcDbObjectId image, AcDbObjectId boundary, AcDbObjectId& id) {
  id = AcDbObjectId();
  AcArray<AcGePoint3d> points;
  ArxEntity::Arx_GetintersectPtOfent(image, boundary, points, 0);
  if (points.isEmpty()) id = wholeCopy(image);
  return id.isNull() ? 0 : 1;
}

int ArxPartSave::Arx_InterceptPark(AcDbObjectId boundary, AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  AcArray<AcGePoint3d> vertices;
  AcArray<double> bulges;
  if (!ArxPolyline::Arx_TakeAllPLinePtArr(boundary, vertices, bulges)) return 0;
  AcArray<AcGePoint3d> polygon = selectionPolygon(vertices, bulges);
  for (AcGePoint3d& point : polygon) point = ArxTransClass::Arx_WcsToUcsPoint(point);
  AcArray<AcDbObjectId> found;
  ArxSelectEntity::Arx_SelectEntOfPointArr(polygon, found);
  // The copies are made in the order the drawing draws what they copy, so that they are drawn so too.
  const AcArray<AcDbObjectId> selected = korvel::inDrawOrder(found);

  acedSetStatusBarProgressMeter(L"正在处理...", 0, selected.length());
  for (int i = 0; i < selected.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    const AcDbObjectId id = selected[i];
    if (ArxJudgeClass::Arx_JudgeIsAcDbLine(id)) {
      collect(clipLine(id, boundary), id, ids);
    } else if (ArxJudgeClass::Arx_JudgeIsPolyline(id)) {
      if (id == boundary || ArxJudgeClass::JudgeIsPLSame(id, boundary)) continue;
      collect(clipPolyline(id, boundary), id, ids);
    } else if (ArxJudgeClass::Arx_JudgeIsAcDbArc(id)) {
      collect(clipArc(id, boundary), id, ids);
    } else if (ArxJudgeClass::Arx_JudgeIsAcDbCircle(id)) {
      collect(clipCircle(id, boundary), id, ids);
    } else if (ArxJudgeClass::Arx_JudgeIsAcDbBlockReference(id)) {
      AcArray<AcDbObjectId> parts;
      const bool cut = InterceptBlockRef(id, boundary, parts);
      ids.append(parts);
      if (!cut) {
        acedRestoreStatusBar();
        return 0;
      }
    } else {
      collect(Clipped{true, {}, 0}, id, ids);
    }
  }
  acedRestoreStatusBar();
  return 1;
}
