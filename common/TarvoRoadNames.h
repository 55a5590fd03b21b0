#pragma once
// The names of the road records: the xdata applications of road centre lines and road edges and the keys of
// their records. The road module writes them; every module that reads roads (turnarounds, planning indices)
// includes this header, so the texts stand once.
#include "ui/cstring.h"

struct TarvoRoad_XdName {
  // The application of a centre line's record; also the layer of centre lines.
  static constexpr const ACHAR* CenterX = L"道路中心线";
  // The application of an edge's record.
  static constexpr const ACHAR* NotCenterX = L"车人道线";
};

// The keys of the centre-line record RoadCenterXdata.
struct TarvoRoad_Center {
  static constexpr const ACHAR* RoadGrade = L"道路等级";
  static constexpr const ACHAR* RoadWidth = L"道路总宽度";
  static constexpr const ACHAR* RoadLeftCWidth = L"道路左车道宽";
  static constexpr const ACHAR* RoadRightCWidth = L"道路右车道宽";
  static constexpr const ACHAR* RoadLeftRWidth = L"道路左人行道宽";
  static constexpr const ACHAR* RoadRightRWidth = L"道路右人行道宽";
  static constexpr const ACHAR* RoadLeftCHandle = L"道路左车道句柄";
  static constexpr const ACHAR* RoadRightCHandle = L"道路右车道句柄";
  static constexpr const ACHAR* RoadLeftRHandle = L"道路左人行道句柄";
  static constexpr const ACHAR* RoadRightRHandle = L"道路右人行道句柄";
  static constexpr const ACHAR* preRoadHandle = L"前段道路句柄";
  static constexpr const ACHAR* nextRoadHandle = L"下段道路句柄";
  static constexpr const ACHAR* roadMidChipMark = L"中心线中切角标记";
};

// The keys of the edge record RoadEdgeXdata.
struct TarvoRoad_NotCenter {
  static constexpr const ACHAR* RoadCenter = L"道路中心线句柄";
  static constexpr const ACHAR* RoadBugleMark = L"道路喇叭口";
};
