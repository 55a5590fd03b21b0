#pragma once
// Separator belts: a closed stadium-shaped polyline in colour 3 on the layer "分隔带", carrying the record
// RoadBeltXdata (application "道路分隔带", key "分隔带" = "是"), by which every belt command finds it again.
// IsSeparatorBelt, the belt test of line conversion too, is the road model's (roads/model/RoadMarks.h).
#include "db/objectid.h"
#include "ge/point3d.h"
#include "roads/model/RoadMarks.h"
#include "ui/cstring.h"

inline constexpr const ACHAR* kBeltApp = L"道路分隔带";
inline constexpr const ACHAR* kBeltKey = L"分隔带";
inline constexpr const ACHAR* kBeltLayer = L"分隔带";

// Builds and records one belt of the width from start to end (world points); prints "\n建立分隔带失败!" and
// gives the null id when the outline cannot be built.
AcDbObjectId BuildBeltOutline(AcGePoint3d start, AcGePoint3d end, double width);
// A fresh record "分隔带" = "是" on the entity (not when erased); 1 when it was written.
int SetBeltRecord(AcDbObjectId entity);
// Every belt of the drawing, not erased, in selection order.
void SelectAllBelts(AcDbObjectIdArray& out);

// DRAWFGD: the width once, then belts between pairs of points until Esc or Enter.
void DrawBeltByPoints();
