// Whether a point lies on a polyline, and where: at a vertex or inside a segment.
#include "base/ArxPolyline.h"

// The first segment that holds the point decides. A vertex shared by segments 0 and 1 is found as
// the end of segment 0 and gives -1. Vertex 0 gives 0, so the return value, not `where`, tells a
// hit from a miss, which leaves `where` unchanged.
int ArxPolyline::Arx_JudgeptOn2dPline(const AcArray<AcGeCurve2d*>& segs, AcGePoint2d point, int& where) {
  for (int k = 0; k < segs.length(); ++k) {
    const AcGeCurve2d* seg = segs[k];
    if (!seg || !seg->isOn(point)) continue;
    AcGePoint3d start, end;
    Arx_getSegVertex(seg, start, end);
    if (point.isEqualTo(AcGePoint2d(start.x, start.y))) {
      where = -k;
    } else if (point.isEqualTo(AcGePoint2d(end.x, end.y))) {
      where = -(k + 1);
    } else {
      where = k + 1;
    }
    return 1;
  }
  return 0;
}

int ArxPolyline::Arx_JudgeptOn2dPline(AcDbObjectId id, AcGePoint3d point, int& where) {
  return Arx_JudgeptOn2dPline(id, AcGePoint2d(point.x, point.y), where);
}

int ArxPolyline::Arx_JudgeptOn2dPline(AcDbObjectId id, AcGePoint2d point, int& where) {
  AcArray<AcGeCurve2d*> segs;
  const int taken = Arx_change2dPlineToSegs(id, segs);
  const int result = taken ? Arx_JudgeptOn2dPline(segs, point, where) : 0;
  // Runs after a failed conversion too, as the list may already hold segments.
  for (AcGeCurve2d* seg : segs) delete seg;
  return result;
}
