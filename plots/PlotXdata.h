#pragma once
// The land-use plot record: xdata of the application "地块类" on a plot's closed outline, thirteen text values
// under their keys. The presence of "地块编号" is what makes an entity a plot. Other modules (the planning
// indices) read the same record by the same application name and keys.
#include <array>

#include "db/objectid.h"
#include "ui/cstring.h"

struct PlotXdName {
  static constexpr const wchar_t* Plot = L"地块类";
  static constexpr const wchar_t* RedLine = L"规划红线";
};

// The thirteen values of a full record, indexed by PlotField, in record order.
enum PlotField {
  kPlotNumber,        // "地块编号"
  kPlotClass,         // "地块类别": the class code of the catalogue
  kPlotArea,          // "地块面积": hectares, "%0.4f" when computed
  kPlotElevation,     // "地块平均标高"
  kPlotSlope,         // "地块坡度"
  kPlotBuildDensity,  // "建筑密度": percent
  kPlotHeightLimit,   // "建筑控制高度": metres
  kPlotRatio,         // "容积率"
  kPlotGreenRatio,    // "绿地率": percent
  kPlotPopDensity,    // "人口密度": persons per hectare
  kPlotRoadOpening,   // "道路开口方向"
  kPlotLandKind,      // "用地分类": "城市用地" or "村镇用地"
  kPlotLandStatus,    // "用地性质": "规划用地" or "现状用地"
  kPlotFieldCount
};
using PlotValues = std::array<CString, kPlotFieldCount>;

// The key of each field.
const wchar_t* PlotKey(PlotField field);

// Writes a new record with all thirteen keys, replacing the entity's record; 1 when written, 0 (nothing
// written) when the entity cannot be opened for write (erased ones are not).
int SetPlotXdata(AcDbObjectId id, const PlotValues& values);
// Empties the values, then reads every key present (erased entities are not read); 1 when "地块编号" is present.
int GetPlotXdata(AcDbObjectId id, PlotValues& values);
// 1 when the record holds "地块编号"; erased entities are read too.
int IsPlot(AcDbObjectId id);
// 1 when "用地分类" is present and contains "城市".
int IsCityPlot(AcDbObjectId id);
// 1 when "用地性质" is present and contains "规划".
int IsPlannedPlot(AcDbObjectId id);
// The class code ("地块类别"), emptied first; 1 when present.
int GetPlotClass(AcDbObjectId id, CString& code);
// The plot number ("地块编号"), emptied first; 1 when present.
int GetPlotNumber(AcDbObjectId id, CString& number);
// Replaces "地块面积", keeping the other keys (an entity without a record gets one of this key only); 1 when
// written.
int SetPlotArea(AcDbObjectId id, CString area);
// area = "地块面积"; population = area x "人口密度" cut toward zero, "%d" (formatted whenever the record could be
// read); 1 when "人口密度" is present.
int GetPlotAreaAndPopulation(AcDbObjectId id, CString& area, CString& population);

// The leading integer of a text as the plot number is counted: blanks, an optional sign, then digits (12A counts
// 12, text without digits 0).
int PlotNumberValue(const CString& text);
