#include "ed/dbselection.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/curve.h"
#include "db/entname.h"
#include "db/extents.h"
#include "db/hatch.h"
#include "db/sortents.h"
#include "db/open.h"
#include "ed/hatch_pick.h"
#include "ed/selection_shape.h"
#include "ed/wcmatch.h"

namespace korvel {
namespace {

struct Box {
  double x0, y0, x1, y1;
  bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  bool overlaps(const Box& o) const { return x0 <= o.x1 && x1 >= o.x0 && y0 <= o.y1 && y1 >= o.y0; }
  bool contains(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Box boxOf(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

EntityName nameOf(AcDbObjectId id) {
  ads_name n;
  acdbGetAdsName(n, id);
  return entityName(n);
}

AcDbObjectIdArray spaceEntities(AcDbObjectId spaceId) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(spaceId, AcDb::kForRead);
  if (space.openStatus() != Acad::eOk) return {};
  return space->entityIds();
}

// A little room around an area whose own tests are not plain box comparisons,
// so that rounding in those tests never finds what the index left out.
Box padded(Box area) {
  const double size = std::max({std::fabs(area.x0), std::fabs(area.y0), std::fabs(area.x1), std::fabs(area.y1)});
  const double pad = 1e-9 * (1.0 + size);
  return {area.x0 - pad, area.y0 - pad, area.x1 + pad, area.y1 + pad};
}

Box boxAround(const std::vector<AcGePoint3d>& points) {
  Box box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const AcGePoint3d& p : points)
    box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
  return box;
}

// Each live model-space entity whose extents meet the area (as the drawing's
// spatial index finds them) and pass `wanted`, in creation order; only the
// index's entry is given, so a caller that needs the entity opens it.
void eachWanted(const Box& area, const std::function<bool(const Box&)>& wanted,
                const std::function<void(const AcDbIndexedEntity&)>& f) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  for (const AcDbIndexedEntity& hit :
       db->entitiesMeetingBox(db->modelSpaceId(), {area.x0, area.y0, 0.0}, {area.x1, area.y1, 0.0}))
    if (wanted(boxOf(hit.extents.minPoint(), hit.extents.maxPoint()))) f(hit);
}

// The window's corners as a polygon, counter-clockwise.
std::vector<AcGePoint2d> cornersOf(const Box& box) {
  return {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
}

std::vector<AcGePoint2d> flatPoints(const std::vector<AcGePoint3d>& points) {
  std::vector<AcGePoint2d> flat;
  for (const AcGePoint3d& p : points) flat.emplace_back(p.x, p.y);
  return flat;
}

// The test of an entity's geometry; an entity that cannot be opened now
// (open for write elsewhere) is judged by its extents, as `byBox` says.
bool geometryHolds(const AcDbIndexedEntity& hit, const std::function<bool(const SelectionShape&)>& test, bool byBox) {
  AcDbEntityPointer ent(hit.id, AcDb::kForRead);
  if (ent.openStatus() != Acad::eOk) return byBox;
  return test(selectionShape(*ent.object(), hit.extents));
}

// The entity a name names, open for read; null when it names none.
AcDbEntityPointer opened(const EntityName& entity) {
  ads_name n;
  setName(n, entity);
  AcDbObjectId id;
  if (acdbGetObjectId(id, n) != Acad::eOk) return AcDbEntityPointer();
  return AcDbEntityPointer(id, AcDb::kForRead);
}

bool passesOne(AcDbEntity* ent, const resbuf*& rb) {
  switch (rb->restype) {
    case 0:
    case RTDXF0:  // group 0 in a list built with acutBuildList, where 0 ends the list
      return rb->resval.rstring && ent->isA()->dxfName() &&
             acutWcMatchEx(ent->isA()->dxfName(), rb->resval.rstring, true) == RTNORM;
    case 2: {
      // The name of the block a reference inserts.
      auto* ref = AcDbBlockReference::cast(ent);
      return ref && rb->resval.rstring &&
             acutWcMatchEx(acdbSymbolName(ref->blockTableRecord()).c_str(), rb->resval.rstring, true) == RTNORM;
    }
    case 8:
      return rb->resval.rstring && acutWcMatchEx(ent->layerName().c_str(), rb->resval.rstring, true) == RTNORM;
    case 62:
      return ent->colorIndex() == rb->resval.rint;
    case -3:
      // The applications named after -3, each of which must have xdata here.
      while (rb->rbnext && rb->rbnext->restype == 1001) {
        rb = rb->rbnext;
        ResbufChain data(ent->xData(rb->resval.rstring));
        if (!data.get()) return false;
      }
      return true;
    default:
      return false;
  }
}

// The draw order of model space: which of two entities is drawn first, read from the
// space's sortents table while the table stays open for read.
class DrawOrder {
 public:
  DrawOrder() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return;
    AcDbObjectPointer<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk || space->getSortentsTable(table_, AcDb::kForRead) != Acad::eOk)
      table_ = nullptr;
  }
  ~DrawOrder() {
    if (table_) table_->close();
  }
  DrawOrder(const DrawOrder&) = delete;
  DrawOrder& operator=(const DrawOrder&) = delete;

  bool drawsBefore(AcDbObjectId a, AcDbObjectId b) const {
    return table_ ? table_->drawsBefore(a, b) : a.handle() < b.handle();
  }

 private:
  AcDbSortentsTable* table_ = nullptr;
};

}  // namespace

// A crossing window takes an entity whose extents lie inside it at once;
// one whose extents only overlap it is taken when its geometry meets it. A
// plain window compares extents, which is exact for a window.
std::vector<EntityName> DatabaseSelection::inWindow(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) {
  const Box window = boxOf(a, b);
  const std::vector<AcGePoint2d> corners = cornersOf(window);
  std::vector<EntityName> found;
  eachWanted(
      window, [&](const Box& box) { return crossing ? box.overlaps(window) : box.inside(window); },
      [&](const AcDbIndexedEntity& hit) {
        const bool whole = boxOf(hit.extents.minPoint(), hit.extents.maxPoint()).inside(window);
        if (whole || geometryHolds(hit, [&](const SelectionShape& s) { return shapeMeetsArea(s, corners); }, true))
          found.push_back(nameOf(hit.id));
      });
  return found;
}

std::vector<EntityName> DatabaseSelection::inPolygon(const std::vector<AcGePoint3d>& polygon, bool crossing) {
  std::vector<EntityName> found;
  if (polygon.size() < 3) return found;
  const std::vector<AcGePoint2d> area = flatPoints(polygon);
  const Box bounds = boxAround(polygon);
  auto test = [&](const SelectionShape& s) { return crossing ? shapeMeetsArea(s, area) : shapeInsideArea(s, area); };
  eachWanted(
      padded(bounds), [&](const Box& box) { return shapeMeetsArea(rectangleShape(box.x0, box.y0, box.x1, box.y1), area); },
      [&](const AcDbIndexedEntity& hit) {
        if (geometryHolds(hit, test, false)) found.push_back(nameOf(hit.id));
      });
  return found;
}

std::vector<EntityName> DatabaseSelection::onFence(const std::vector<AcGePoint3d>& fence) {
  std::vector<EntityName> found;
  if (fence.size() < 2) return found;
  const std::vector<AcGePoint2d> line = flatPoints(fence);
  eachWanted(
      padded(boxAround(fence)),
      [&](const Box& box) { return shapeMeetsFence(rectangleShape(box.x0, box.y0, box.x1, box.y1), line); },
      [&](const AcDbIndexedEntity& hit) {
        if (geometryHolds(hit, [&](const SelectionShape& s) { return shapeMeetsFence(s, line); }, false))
          found.push_back(nameOf(hit.id));
      });
  return found;
}

std::vector<EntityName> DatabaseSelection::all() {
  std::vector<EntityName> found;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return found;
  for (AcDbObjectId space : {db->modelSpaceId(), db->paperSpaceId()}) {
    AcDbObjectIdArray ids = spaceEntities(space);
    for (int i = 0; i < ids.length(); ++i)
      if (ids[i].isValid() && !ids[i].isErased()) found.push_back(nameOf(ids[i]));
  }
  return found;
}

std::optional<EntityName> DatabaseSelection::last() {
  ads_name n;
  if (acdbEntLast(n) != RTNORM) return std::nullopt;
  return entityName(n);
}

// A curve is hit when it passes within the aperture, a hatch when the pick
// box meets one of its loops (or the point lies in a solid fill), another
// entity when the point lies in its extents widened by the aperture. Of
// several hits the one nearest the point wins (a curve or hatch by its
// closest point, another entity by its extents), so that a pick names the
// entity under it whatever the zoom; among equally near hits the one drawn
// on top wins (the space's draw order, else the newest).
std::optional<EntityName> DatabaseSelection::at(const AcGePoint3d& point, double aperture) {
  std::optional<EntityName> hit;
  AcDbObjectId hitId;
  double nearest = 0.0;
  auto near = [&](const Box& box) {
    const Box wide{box.x0 - aperture, box.y0 - aperture, box.x1 + aperture, box.y1 + aperture};
    return wide.contains(point.x, point.y);
  };
  const Box square = boxOf({point.x - aperture, point.y - aperture, 0.0}, {point.x + aperture, point.y + aperture, 0.0});
  DrawOrder order;
  eachWanted(padded(square), near, [&](const AcDbIndexedEntity& entry) {
    AcDbEntityPointer ent(entry.id, AcDb::kForRead);
    if (ent.openStatus() != Acad::eOk) return;
    double distance = 0.0;
    if (AcDbCurve* curve = AcDbCurve::cast(ent.object())) {
      AcGePoint3d on;
      if (curve->getClosestPointTo(point, on) != Acad::eOk) return;
      const double dx = std::fabs(on.x - point.x), dy = std::fabs(on.y - point.y);
      if (dx > aperture || dy > aperture) return;
      distance = std::hypot(dx, dy);
    } else if (const AcDbHatch* hatch = AcDbHatch::cast(ent.object())) {
      std::optional<double> d = hatchPickDistance(*hatch, point, aperture);
      if (!d) return;
      distance = *d;
    } else {
      const AcGePoint3d& lo = entry.extents.minPoint();
      const AcGePoint3d& hi = entry.extents.maxPoint();
      const double dx = std::max({lo.x - point.x, 0.0, point.x - hi.x});
      const double dy = std::max({lo.y - point.y, 0.0, point.y - hi.y});
      distance = std::hypot(dx, dy);
    }
    const double tol = AcGeContext::gTol.equalPoint();
    if (hit && distance > nearest + tol) return;
    if (hit && distance >= nearest - tol && order.drawsBefore(entry.id, hitId)) return;
    hit = nameOf(entry.id);
    hitId = entry.id;
    nearest = distance;
  });
  return hit;
}

bool DatabaseSelection::onLockedLayer(const EntityName& entity) {
  const AcDbEntityPointer ent = opened(entity);
  return ent && korvel::onLockedLayer(ent.object());
}

bool DatabaseSelection::passes(const EntityName& entity, const resbuf* filter) {
  if (!filter) return true;
  const AcDbEntityPointer ent = opened(entity);
  if (!ent) return false;
  for (const resbuf* rb = filter; rb; rb = rb->rbnext)
    if (!passesOne(ent.object(), rb)) return false;
  return true;
}

}  // namespace korvel
