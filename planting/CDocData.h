#pragma once
// CDocData: the module's settings record, the last-used value of every dialog
// field, prompt default and list of the module's commands. One record serves
// every open drawing; it lives while the module is loaded and is never saved.
// Lengths are those of a metre drawing by default; dialogs of millimetre
// drawings apply their own rule and never convert the record.
#include "db/color.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class CDocData {
 public:
  CDocData();

  int lawnRegionMode = 1;
  int fillDrawMode = 1;
  int fillPatternIndex = 0;
  int arborFrutexKind = 0;
  int bridgeType = 0;
  int lawnDensity = 10;
  double forestArcLength = 10.0;
  double coniferSpikeLength = 5.0;
  double shrubArcLength = 10.0;
  double hatchScale = 1.0;
  double hedgeWidth = 5.0;
  double hedgeSpacing = 1.0;
  AcGePoint3d dragBasePoint;  // UCS
  double gravelRoadWidth = 5.0;
  CString gravelRoadStyle = L"卵石路1.dwg";
  CString freeRoadStyle;
  CStringArray treeNames;
  AcCmColor fillColor;
  int freeRoadEdgeLines = 1;
  double freeRoadWidthRate = 1.0;
  int flowerRegionMode = 1;
  int flowerDensity = 10;
  double tingBuWidth = 1.0;
  double tingBuSpacing = 0.15;
  CString tingBuStyle = L"墩式汀步石1.dwg";
  CString lastTreeFile;
  CStringArray treeFiles;
  int layoutRows = 4;
  double layoutRowSpacing = 3.0;
  int layoutColumns = 4;
  double layoutColumnSpacing = 3.0;
  AcArray<double> treeCrownDiameters;
  double layoutRingSpacing = 3.0;
  int layoutRingItems = 4;
  int layoutRingCount = 1;
  double stepRoadWidth = 3.0;
  double stepTreadWidth = 0.4;
  int stepTreadCount = 18;
  double stepLandingWidth = 1.8;
  int stepRoadAskFirst = 1;
  double freeRoadWidth = 2.0;
  int freeRoadMode = 1;
  AcCmColor pipeColor;
  double pipeWidth = 0.35;
  CString pipeLinetype = L"Continuous";
  int lineRoadJustify = 1;
  double lineRoadWidth = 1.5;
  double lineRoadEdgeWidth = 0.35;
  int travelPorchJustification = 1;
  double travelPorchWidth = 3.0;
  double travelPorchHandrailWidth = 0.2;
  double lampOffset = 0;
  double lampSetback = 0;
  AcArray<double> lampHeights;
  AcArray<double> lampIntervals;
  CStringArray lampFiles;
  AcCmColor treeShadowColor;
  int treeShadowAngle = 30;
  double treeShadowScale = 1.0;
  double railRoadWidth = 0.5;
  double railRoadSpacing = 4.0;
  double fillDimTextWidth = 4.0;
  int fillDimLineWidth = 0;
  AcCmColor fillDimColor;
  double contourDimTextHeight = 4.0;
  AcCmColor contourDimColor;
  int waterEdgeMode = 0;
  CStringArray bankStyles;
  double waterEdgeSpacing = 1.0;
  double bankWidth = 1.0;
  int drawBanks = 0;
};
