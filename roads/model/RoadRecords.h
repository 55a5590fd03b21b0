#pragma once
// The road records: RoadCenterXdata on a centre-line polyline (grade, widths, the handles of its four edges,
// of the previous and the next segment, the corner mark) and RoadEdgeXdata on an edge polyline (the handle of
// its centre line, the flare mark), with the accessors through which every road command reads and writes them,
// and the whole-drawing selections of centre and edge lines.
//
// Handles are stored as hexadecimal handle text and count only when they name an object that is not erased;
// widths are number texts ("%0.3f" from the writers here); marks are "是" or "否". Every accessor opens and
// closes its object itself and answers 1 for success, 0 otherwise; readers clear their outputs first.
#include <vector>

#include "common/TarvoRoadNames.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

// ---- Writers ----
struct RoadKeyValue {
  const ACHAR* key;
  CString value;
};
// A new centre record holding exactly these keys, in this order (nothing read first): what road creation and
// the builders of road pieces write.
int WriteNewRoadCenterXdata(AcDbObjectId centre, const std::vector<RoadKeyValue>& keys);
// A new edge record holding only the back-link to the centre line (nothing read first).
int InitRoadEdgeXdata(AcDbObjectId edge, AcDbObjectId centre);
// The back-link of an edge, other keys kept; the edge may be erased.
int SetRoadEdgeCenter(AcDbObjectId edge, AcDbObjectId centre);
int SetRoadBugleMark(AcDbObjectId edge, CString mark);
int SetPreRoadHandle(AcDbObjectId centre, AcDbObjectId previous);
int SetNextRoadHandle(AcDbObjectId centre, AcDbObjectId next);
// Element 0 is the left edge, element 1 the right one; a missing or null element leaves its key alone.
int SetRoadCarriagewayHandles(AcDbObjectId centre, const AcDbObjectIdArray& edges);
int SetRoadSidewalkHandles(AcDbObjectId centre, const AcDbObjectIdArray& edges);
// Element 0 left, element 1 right, each written "%0.3f".
int SetRoadCarriagewayWidths(AcDbObjectId centre, const AcArray<double>& widths);
int SetRoadSidewalkWidths(AcDbObjectId centre, const AcArray<double>& widths);
int SetRoadGrade(AcDbObjectId centre, CString grade);
// The total width text, unchanged.
int SetRoadWidth(AcDbObjectId centre, CString width);

// ---- Readers ----
// The road test of every road command: the object (erased too) has a centre record with a grade.
int IsRoadCenterLine(AcDbObjectId id);
int IsRoadEdgeLine(AcDbObjectId id);
int IsRoadBugleEdge(AcDbObjectId edge);
int IsRoadMidChipped(AcDbObjectId centre);
int GetRoadGrade(AcDbObjectId centre, CString& grade);
int GetRoadWidth(AcDbObjectId centre, CString& width);
// 1 only when both texts are present.
int GetRoadCarriagewayWidthTexts(AcDbObjectId centre, CString& left, CString& right);
// The widths present, left then right; 1 when the centre line could be opened.
int GetRoadCarriagewayWidths(AcDbObjectId centre, AcArray<double>& widths);
int GetRoadSidewalkWidths(AcDbObjectId centre, AcArray<double>& widths);
int GetPreRoad(AcDbObjectId centre, AcDbObjectId& previous);
int GetNextRoad(AcDbObjectId centre, AcDbObjectId& next);
int GetRoadCenterOfEdge(AcDbObjectId edge, AcDbObjectId& centre);
// The edges whose handles resolve, in the order left sidewalk, left carriageway, right carriageway, right
// sidewalk (each form its own part of that order); 1 when the centre line could be opened.
int GetRoadEdgeLines(AcDbObjectId centre, AcDbObjectIdArray& edges);
int GetRoadLeftLines(AcDbObjectId centre, AcDbObjectIdArray& edges);
int GetRoadRightLines(AcDbObjectId centre, AcDbObjectIdArray& edges);
int GetRoadCarriagewayLines(AcDbObjectId centre, AcDbObjectIdArray& edges);
int GetRoadSidewalkLines(AcDbObjectId centre, AcDbObjectIdArray& edges);

// ---- Value texts ----
// A width as the writers store it, "%0.3f".
CString RoadWidthText(double width);
// The object's handle as hexadecimal text; "" for the null id.
CString RoadHandleText(AcDbObjectId id);
// The object a handle text names, when it is in the working drawing and not erased; else the null id.
AcDbObjectId ResolveRoadHandle(const CString& text);

// ---- Whole-drawing selections (each empties its output first) ----
// Entities on layer "道路中心线" carrying the application "道路中心线", not erased, in selection order.
void SelectAllRoadCenterLines(AcDbObjectIdArray& ids);
// Entities on any layer carrying the application "车人道线".
void SelectAllRoadEdgeLines(AcDbObjectIdArray& ids);
// The same among the model-space entities whose extents meet the box of the two corners (the drawing's spatial
// index answers, so the cost follows what lies near the box, not the size of the drawing).
void SelectRoadEdgeLinesMeetingBox(const AcGePoint3d& corner1, const AcGePoint3d& corner2, AcDbObjectIdArray& ids);
// The centre lines whose grade text equals the grade exactly.
void SelectRoadsOfGrade(CString grade, AcDbObjectIdArray& ids);
void FilterRoadsByGrade(const AcDbObjectIdArray& ids, CString grade, AcDbObjectIdArray& out);
