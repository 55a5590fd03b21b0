#pragma once
// The layers, linetypes and the period text of road lines.
#include "db/objectid.h"
#include "ui/cstring.h"

inline constexpr const ACHAR* kRoadCenterLayer = L"道路中心线";
inline constexpr const ACHAR* kRoadCarriagewayLayer = L"道路车道线";
inline constexpr const ACHAR* kRoadSidewalkLayer = L"道路人行道线";
// Centre lines and centre pieces are dash-dotted at scale 7.
inline constexpr const ACHAR* kRoadCenterLinetype = L"CENTER2";
inline constexpr double kRoadCenterLinetypeScale = 7.0;
// Edges of a long-term road are dashed at scale 0.5.
inline constexpr const ACHAR* kLongTermLinetype = L"ACAD_ISO02W100";
inline constexpr double kLongTermLinetypeScale = 0.5;
inline constexpr const ACHAR* kLongTermPeriod = L"远期";
inline constexpr const ACHAR* kNearTermPeriod = L"近期";

// The three road layers, when the centre-line layer is missing: centre lines red, edges yellow.
void CreateRoadLayers();
// Gives a centre line, a centre piece included, its layer, linetype, linetype scale and width.
void StyleRoadCenterLine(AcDbObjectId centre);
