#pragma once
// Road hint fills: one wide band per road along its centre line (the centre line's vertices and bulges, the
// road's total width as constant width, a dashed linetype), on the layer "道路示意填充", carrying the record
// RoadHintFillXdata with the road's grade. Bands are stacked in the draw order by the hint grade order, the
// first grade on top.
#include <vector>

#include "db/objectid.h"
#include "roads/model/RoadMarks.h"
#include "ui/cstring.h"

inline constexpr const ACHAR* kRoadHintFillLayer = L"道路示意填充";
inline constexpr const ACHAR* kRoadHintFillApp = L"道路示意填充";
inline constexpr const ACHAR* kRoadHintGradeKey = L"道路等级";

// The fourteen grades in stacking order: 高速公路, then the highway grades from 四级公路 up to 一级公路, then the
// city and residential grades in the dialogs' order.
const std::vector<const wchar_t*>& HintGradeOrder();

// ---- RoadHintFillXdata ----
// A fresh record holding the grade; 1 when it was written.
int SetRoadHintFillGrade(AcDbObjectId entity, CString grade);
int GetRoadHintFillGrade(AcDbObjectId entity, CString& grade);
// IsRoadHintFill, the test of line conversion, is the road model's (roads/model/RoadMarks.h).
// Every band of the drawing, not erased, in selection order.
void SelectAllRoadHintFills(AcDbObjectIdArray& out);
void FilterRoadHintFillsByGrade(const AcDbObjectIdArray& ids, CString grade, AcDbObjectIdArray& out);

// ---- The fills ----
// 全部: every band of the drawing made anew from the roads of the fourteen grades (nothing changes without a
// road); 选择: bands for picked roads until an empty pick, then a re-sort; 填充: the roads of one grade.
void HintFillAllRoads();
void HintFillPickedRoads();
void HintFillRoadsOfGrade(CString grade);
// One band per centre line with vertices (a two-vertex line of zero length is passed over), in the settings'
// linetype, colour and linetype scale; the new bands go to the bottom of the draw order, the last lowest.
void DrawRoadHintFills(const AcDbObjectIdArray& centres);
// Each grade's bands to the bottom in turn, so that the hint grade order reads from the top down.
void SortRoadHintFills();
// SHOWHIDEHINTFILL: every band takes the opposite of the first one's visibility, then all go to the bottom.
void ToggleRoadHintFill();
