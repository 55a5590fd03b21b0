// Lightweight polylines made in model space.
#include "base/ArxEntity.h"
#include "base/ArxPolyline.h"
#include "base/ModelSpaceAppend.h"
#include "db/open.h"
#include "db/polyline.h"

namespace {

// Drops z, so points that differ only in height become coincident vertices.
AcArray<AcGePoint2d> flat(const AcArray<AcGePoint3d>& points) {
  AcArray<AcGePoint2d> flattened;
  for (const AcGePoint3d& p : points) flattened.append(AcGePoint2d(p.x, p.y));
  return flattened;
}

// A polyline through the points with the bulge of the same index (0 past the list) and a constant width.
AcDbPolyline* newPolyline(const AcArray<AcGePoint2d>& points, const AcArray<double>& bulges, double width) {
  auto* polyline = new AcDbPolyline();
  // The index equals the number of vertices added so far, so each call appends and the list order
  // is kept. With three points and the single bulge 0.5, the first segment is an arc and the other
  // two vertices get 0.
  for (int i = 0; i < points.length(); ++i)
    polyline->addVertexAt(static_cast<unsigned int>(i), points[i], i < bulges.length() ? bulges[i] : 0.0, width,
                          width);
  return polyline;
}

// Appends the polyline to model space and closes it, then draws it at once. The null id when the append
// failed; the polyline is then deleted.
AcDbObjectId append(AcDbPolyline* polyline) {
  // Ownership passes on here, so the raw pointer must not be used after this line, whether or not
  // the append succeeded.
  const AcDbObjectId id = appendToModelSpace(std::unique_ptr<AcDbEntity>(polyline));
  if (id.isNull()) return id;
  // The entity is reached again through its id because the pointer was given away. When it cannot
  // be opened only the drawing is skipped, and the id is still returned.
  AcDbObjectPointer<AcDbPolyline> drawn(id);
  if (drawn) drawn->draw();
  return id;
}

// Overwrites the caller's id in both cases: with the new id, or with null when 0 is returned.
int appendInto(AcDbPolyline* polyline, AcDbObjectId& id) {
  id = append(polyline);
  return id.isNull() ? 0 : 1;
}

// The cast keeps the low 16 bits, so a negative index wraps: -1 is passed on as 65535.
void setColorIndex(AcDbPolyline* polyline, int colorIndex) {
  polyline->setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
}

}  // namespace

AcDbObjectId ArxPolyline::Arx_CreatePolyine(AcArray<AcGePoint3d> points, AcArray<double> bulges) {
  return Arx_CreatePolyine(flat(points), bulges);
}

AcDbObjectId ArxPolyline::Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges) {
  AcDbPolyline* polyline = newPolyline(points, bulges, 0.0);
  polyline->setLinetype(_T("Continuous"));
  return append(polyline);
}

AcDbObjectId ArxPolyline::Arx_CreateClosePolyine(AcArray<AcGePoint3d> points, AcArray<double> bulges) {
  AcDbPolyline* polyline = newPolyline(flat(points), bulges, 0.0);
  polyline->setLinetype(_T("Continuous"));
  // Closing adds the segment from the last vertex to the first, shaped by the last vertex's bulge,
  // so the list need not repeat its first point.
  polyline->setClosed(true);
  return append(polyline);
}

int ArxPolyline::Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges, double width, CString layer,
                                   int closed, AcDbObjectId& id) {
  id.setNull();
  AcDbPolyline* polyline = newPolyline(points, bulges, width);
  polyline->setClosed(closed != 0);
  polyline->setLayer(layer);
  polyline->setLinetype(_T("Continuous"));
  return appendInto(polyline, id);
}

int ArxPolyline::Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges, int colorIndex, double width,
                                   CString linetype, CString layer, AcDbObjectId& id) {
  id.setNull();
  AcDbPolyline* polyline = newPolyline(points, bulges, width);
  // Properties are set before the append, which takes the polyline over.
  setColorIndex(polyline, colorIndex);
  polyline->setLinetype(linetype);
  polyline->setLayer(layer);
  return appendInto(polyline, id);
}

int ArxPolyline::Arx_CreatePolyine(AcArray<AcGePoint2d> points, AcArray<double> bulges, int colorIndex, double width,
                                   CString linetype, CString layer, int closed, AcDbObjectId& id) {
  id.setNull();
  AcDbPolyline* polyline = newPolyline(points, bulges, width);
  setColorIndex(polyline, colorIndex);
  polyline->setLinetype(linetype);
  polyline->setLayer(layer);
  polyline->setClosed(closed != 0);
  return appendInto(polyline, id);
}

int ArxPolyline::Arx_CreatePolyine(AcArray<AcGePoint2d> points, double bulge, double width, CString layer,
                                   int closed, AcDbObjectId& id) {
  id.setNull();
  AcArray<double> bulges;
  // One entry per vertex, the last of which shapes a segment only when the polyline is closed. Two
  // points with bulge 1 make a half circle when open and a full circle when closed.
  for (int i = 0; i < points.length(); ++i) bulges.append(bulge);
  AcDbPolyline* polyline = newPolyline(points, bulges, width);
  polyline->setClosed(closed != 0);
  polyline->setLayer(layer);
  return appendInto(polyline, id);
}
