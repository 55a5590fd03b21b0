#pragma once
// DRAWROAD: the road dialog, then either roads drawn point by point (绘制) or selected lines, arcs, polylines
// and splines turned into roads (线转). Every segment becomes a two-vertex centre line with its edges and
// record, linked to the road it continues, with the bend between them built.
#include "db/objectid.h"
#include "ge/arrays.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

class AcDbSpline;
class AcGeNurbCurve3d;

// The inputs both paths share: the period text, the grade name, the widths (drawing units), the crossing and
// corner types of the dialog.
struct RoadDrawInput {
  CString time;
  CString grade;
  double total = 0.0;
  double leftCarriageway = 0.0;
  double rightCarriageway = 0.0;
  double leftSidewalk = 0.0;
  double rightSidewalk = 0.0;
  int crossingType = 0;
  int cornerType = 0;
};

// The DRAWROAD command body.
void CmdDrawRoad();
// Segment by segment at the command line, each segment one undo group, until Enter or Esc.
void DrawRoadInteractive(CString time, CString grade, double total, double leftCarriageway, double rightCarriageway,
                         double leftSidewalk, double rightSidewalk, int crossingType, int cornerType);
// The selected entities cut into lines and arcs, each made a road segment, the longest first.
void ConvertLinesToRoads(CString time, CString grade, double total, double leftCarriageway,
                         double rightCarriageway, double leftSidewalk, double rightSidewalk, int crossingType,
                         int cornerType);
// Points within 0.1 drawing units of the spline, with a bulge 0 each; none for a spline that cannot be opened.
void SampleSplineVertices(AcDbObjectId spline, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// The spline's curve, owned by the caller: through its fit points when it has them, else from its control
// data; null when neither can be read.
AcGeNurbCurve3d* SplineToNurbCurve(const AcDbSpline* spline);

// A road segment from start to end on its own: centre line, edges and record; null when the road was refused,
// and then nothing of it is left.
AcDbObjectId CreateRoadSegment(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               const RoadDrawInput& input);
// One segment from start to end (world points; the bulge on the start vertex): its centre line, edges and
// record, joined to `previous` when there is one, else to the one road that has the start among its vertices.
// The new centre line; null when the road was refused, and then nothing of it is left.
AcDbObjectId AddRoadSegment(const AcGePoint3d& start, const AcGePoint3d& end, double bulge, AcDbObjectId previous,
                            const RoadDrawInput& input);
// 线转 of entities already selected.
void ConvertEntitiesToRoads(const AcDbObjectIdArray& selected, const RoadDrawInput& input);

// A road centre line from start to end (world points; the bulge on the start vertex), on the centre layer with
// its linetype, scale and width; null when it could not be made.
AcDbObjectId CreateRoadCenterLine(const AcGePoint3d& start, const AcGePoint3d& end, double bulge);
// The road centre lines that have a vertex within 0.001 of the point (looked for within 2 drawing units).
void FindRoadsAtPoint(AcGePoint3d point, AcDbObjectIdArray& roads);
