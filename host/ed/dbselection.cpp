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

bool insidePolygon(double x, double y, const std::vector<AcGePoint3d>& poly) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside;
}

bool segmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  double d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
  double d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Whether a segment reaches into a box: an end inside or an edge crossed.
bool segmentMeetsBox(const AcGePoint3d& a, const AcGePoint3d& b, const Box& box) {
  if (box.contains(a.x, a.y) || box.contains(b.x, b.y)) return true;
  const double xs[4] = {box.x0, box.x1, box.x1, box.x0}, ys[4] = {box.y0, box.y0, box.y1, box.y1};
  for (int k = 0; k < 4; ++k)
    if (segmentsCross(a.x, a.y, b.x, b.y, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4])) return true;
  return false;
}

bool boxInsidePolygon(const Box& box, const std::vector<AcGePoint3d>& poly) {
  return insidePolygon(box.x0, box.y0, poly) && insidePolygon(box.x1, box.y0, poly) &&
         insidePolygon(box.x1, box.y1, poly) && insidePolygon(box.x0, box.y1, poly);
}

bool boxMeetsPolygon(const Box& box, const std::vector<AcGePoint3d>& poly) {
  if (boxInsidePolygon(box, poly)) return true;
  for (size_t i = 0; i < poly.size(); ++i)
    if (segmentMeetsBox(poly[i], poly[(i + 1) % poly.size()], box)) return true;
  return false;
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

std::vector<EntityName> DatabaseSelection::inWindow(const AcGePoint3d& a, const AcGePoint3d& b, bool crossing) {
  const Box window = boxOf(a, b);
  std::vector<EntityName> found;
  eachWanted(
      window, [&](const Box& box) { return crossing ? box.overlaps(window) : box.inside(window); },
      [&](const AcDbIndexedEntity& hit) { found.push_back(nameOf(hit.id)); });
  return found;
}

std::vector<EntityName> DatabaseSelection::inPolygon(const std::vector<AcGePoint3d>& polygon, bool crossing) {
  std::vector<EntityName> found;
  if (polygon.size() < 3) return found;
  eachWanted(
      padded(boxAround(polygon)),
      [&](const Box& box) { return crossing ? boxMeetsPolygon(box, polygon) : boxInsidePolygon(box, polygon); },
      [&](const AcDbIndexedEntity& hit) { found.push_back(nameOf(hit.id)); });
  return found;
}

std::vector<EntityName> DatabaseSelection::onFence(const std::vector<AcGePoint3d>& fence) {
  std::vector<EntityName> found;
  if (fence.size() < 2) return found;
  auto crossed = [&](const Box& box) {
    for (size_t i = 0; i + 1 < fence.size(); ++i)
      if (segmentMeetsBox(fence[i], fence[i + 1], box)) return true;
    return false;
  };
  eachWanted(padded(boxAround(fence)), crossed, [&](const AcDbIndexedEntity& hit) { found.push_back(nameOf(hit.id)); });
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

bool DatabaseSelection::passes(const EntityName& entity, const resbuf* filter) {
  if (!filter) return true;
  ads_name n;
  setName(n, entity);
  AcDbObjectId id;
  if (acdbGetObjectId(id, n) != Acad::eOk) return false;
  AcDbEntityPointer ent(id, AcDb::kForRead);
  if (ent.openStatus() != Acad::eOk) return false;
  for (const resbuf* rb = filter; rb; rb = rb->rbnext)
    if (!passesOne(ent.object(), rb)) return false;
  return true;
}

}  // namespace korvel
