// Reading and changing the segment widths of lightweight and 2D polylines.
#include "base/ArxPolyline.h"
#include "base/PolylineKinds.h"
#include "db/polyline.h"
#include "db/polyline2d.h"

using PolylineKinds::Kind;

namespace {

// Opens the lightweight polyline for write and gives every vertex index to `change`; 1 once it opened.
template <typename Change>
int changeLightweight(AcDbObjectId id, Change&& change) {
  AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForWrite);
  if (!polyline) return 0;
  // The answer does not depend on `change`: a polyline that opened gives 1 even if no vertex was
  // altered.
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) change(*polyline, i);
  return 1;
}

// Opens the 2D polyline for write and gives every vertex that opens to `change`, with its place among
// the vertices that opened; 1 once the polyline opened.
template <typename Change>
int change2d(AcDbObjectId id, Change&& change) {
  AcDbObjectPointer<AcDb2dPolyline> polyline(id, AcDb::kForWrite);
  if (!polyline) return 0;
  int k = 0;
  PolylineKinds::forEachVertex<AcDb2dVertex>(*polyline, AcDb::kForWrite, [&](AcDb2dVertex* vertex) {
    // `k` grows only for vertices that opened, just as Arx_Take2dPolylineWidthArr appends only for
    // those, so widths read there go back to the same vertices by index.
    if (vertex) change(*vertex, k++);
  });
  return 1;
}

// Calls the 2D or the lightweight form by the entity's kind; 0 for any other entity.
template <typename For2d, typename ForLightweight>
int dispatch(AcDbObjectId id, For2d&& for2d, ForLightweight&& forLightweight) {
  // The kind is found from the id first; the form called then opens the polyline itself, for read
  // or for write as it needs.
  switch (PolylineKinds::kindOf(id)) {
    case Kind::k2d: return for2d();
    case Kind::kLightweight: return forLightweight();
    default: return 0;
  }
}

}  // namespace

int ArxPolyline::Arx_TakePolylineWidthArr(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths) {
  startWidths.removeAll();
  endWidths.removeAll();
  AcDbObjectPointer<AcDbPolyline> polyline(id);
  if (!polyline) return 0;
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    double start = 0.0, end = 0.0;
    polyline->getWidthsAt(i, start, end);
    // Entry i holds the widths at the two ends of the segment leaving vertex i, so there is one
    // pair for each vertex, the last included.
    startWidths.append(start);
    endWidths.append(end);
  }
  return 1;
}

int ArxPolyline::Arx_Take2dPolylineWidthArr(AcDbObjectId id, AcArray<double>& startWidths,
                                            AcArray<double>& endWidths) {
  startWidths.removeAll();
  endWidths.removeAll();
  AcDbObjectPointer<AcDb2dPolyline> polyline(id);
  if (!polyline) return 0;
  PolylineKinds::forEachVertex<AcDb2dVertex>(*polyline, AcDb::kForRead, [&](AcDb2dVertex* vertex) {
    // Skipped for both arrays, which therefore stay equally long.
    if (!vertex) return;
    startWidths.append(vertex->startWidth());
    endWidths.append(vertex->endWidth());
  });
  return 1;
}

// For an entity of another kind neither reader runs, so the answer is 0 and the arrays keep what
// the caller had in them.
int ArxPolyline::Arx_TakeAllPLineWidthArr(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths) {
  return dispatch(
      id, [&] { return Arx_Take2dPolylineWidthArr(id, startWidths, endWidths); },
      [&] { return Arx_TakePolylineWidthArr(id, startWidths, endWidths); });
}

int ArxPolyline::Arx_GetPLWidth(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths) {
  return Arx_TakePolylineWidthArr(id, startWidths, endWidths);
}

int ArxPolyline::Arx_Get2dPLWidth(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths) {
  // Stricter than the reader it calls, which answers 1 for any polyline that opened: fewer than
  // two entries give 0 here, though the arrays stay filled.
  return Arx_Take2dPolylineWidthArr(id, startWidths, endWidths) && startWidths.length() > 1 ? 1 : 0;
}

// Differs from Arx_TakeAllPLineWidthArr only for a 2D polyline with fewer than two vertices read,
// which answers 0 here and 1 there.
int ArxPolyline::Arx_GetAllPLWidth(AcDbObjectId id, AcArray<double>& startWidths, AcArray<double>& endWidths) {
  return dispatch(
      id, [&] { return Arx_Get2dPLWidth(id, startWidths, endWidths); },
      [&] { return Arx_GetPLWidth(id, startWidths, endWidths); });
}

int ArxPolyline::Arx_ChangePLWidth(AcDbObjectId id, double width) {
  // The same value at both ends gives each segment an even width.
  return changeLightweight(id, [&](AcDbPolyline& polyline, unsigned int i) { polyline.setWidthsAt(i, width, width); });
}

int ArxPolyline::Arx_Change2dPLWidth(AcDbObjectId id, double width) {
  return change2d(id, [&](AcDb2dVertex& vertex, int) {
    vertex.setStartWidth(width);
    vertex.setEndWidth(width);
  });
}

int ArxPolyline::Arx_ChangeAllPLWidth(AcDbObjectId id, double width) {
  return dispatch(
      id, [&] { return Arx_Change2dPLWidth(id, width); }, [&] { return Arx_ChangePLWidth(id, width); });
}

int ArxPolyline::Arx_ChangePLWidth(AcDbObjectId id, AcArray<double> widths) {
  // Built once outside the lambda, because it has to last over the whole run of vertices.
  PolylineKinds::TaperedWidths tapered(widths);
  return changeLightweight(id, [&](AcDbPolyline& polyline, unsigned int i) {
    double start = 0.0, end = 0.0;
    // next() is given no index, so the order of the calls alone ties a pair to its vertex: it must
    // run exactly once for each vertex, in order.
    tapered.next(start, end);
    polyline.setWidthsAt(i, start, end);
  });
}

int ArxPolyline::Arx_Change2dPLWidth(AcDbObjectId id, AcArray<double> widths) {
  PolylineKinds::TaperedWidths tapered(widths);
  return change2d(id, [&](AcDb2dVertex& vertex, int) {
    double start = 0.0, end = 0.0;
    // Reached only for vertices that opened, so one that does not open uses up no pair.
    tapered.next(start, end);
    vertex.setStartWidth(start);
    vertex.setEndWidth(end);
  });
}

int ArxPolyline::Arx_ChangeAllPLWidth(AcDbObjectId id, AcArray<double> widths) {
  return dispatch(
      id, [&] { return Arx_Change2dPLWidth(id, widths); }, [&] { return Arx_ChangePLWidth(id, widths); });
}

int ArxPolyline::Arx_ChangePLWidth(AcDbObjectId id, AcArray<double> startWidths, AcArray<double> endWidths) {
  return changeLightweight(id, [&](AcDbPolyline& polyline, unsigned int i) {
    const int k = static_cast<int>(i);
    // setWidthsAt writes both ends together, so an index needs an entry in both arrays. With 3
    // start widths and 2 end widths on 4 vertices, vertices 0 and 1 change and 2 and 3 keep their
    // widths.
    if (k < startWidths.length() && k < endWidths.length()) polyline.setWidthsAt(i, startWidths[k], endWidths[k]);
  });
}

int ArxPolyline::Arx_Change2dPLWidth(AcDbObjectId id, AcArray<double> startWidths, AcArray<double> endWidths) {
  return change2d(id, [&](AcDb2dVertex& vertex, int k) {
    // Each end is set by itself here, unlike in the lightweight form: with 3 start widths and 2
    // end widths, vertex 2 gets a new start width and keeps its end width.
    if (k < startWidths.length()) vertex.setStartWidth(startWidths[k]);
    if (k < endWidths.length()) vertex.setEndWidth(endWidths[k]);
  });
}

int ArxPolyline::Arx_ChangeAllPLWidth(AcDbObjectId id, AcArray<double> startWidths, AcArray<double> endWidths) {
  return dispatch(
      id, [&] { return Arx_Change2dPLWidth(id, startWidths, endWidths); },
      [&] { return Arx_ChangePLWidth(id, startWidths, endWidths); });
}
