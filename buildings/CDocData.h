#pragma once
// CDocData: the building module's settings record, the last values the user entered in its dialogs. One
// record serves the whole module and every open drawing; it starts from the defaults each time the module
// loads and is never saved.
#include "db/color.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

struct CDocData {
  CDocData();

  // Turnarounds.
  int m_nTurnAroundType = 1;
  double m_dTurnAroundA = 10.0;
  double m_dTurnAroundB = 0.0;
  double m_dTurnAroundC = 0.0;
  double m_dTurnAroundD = 0.0;
  double m_dTurnAroundL = 18.0;
  double m_dTurnAroundR = 6.0;
  // Building definition: the offset outlines and the floors last entered.
  int m_bDrawApronLine = 1;
  int m_bDrawDecorLine = 0;
  double m_dApronLineOffset = 1.0;
  double m_dDecorLineOffset = 1.0;
  int m_nArchFloors = 2;
  // Building fill and shadow.
  int m_bPlaneFill = 1;
  int m_bShadowFill = 1;
  AcCmColor m_planeFillColor;
  AcCmColor m_shadowFillColor;
  CString m_strShadowDirection = L"45";
  double m_dShadowRatio = 0.5;
  // Parking.
  int m_nParkColorIndex = 7;
  int m_nParkFillMode = 0;
  CString m_strParkFillItem = L"小汽车01.dwg";
  CString m_strParkCarClass = L"小型车类Ⅰ";
  CString m_strParkStyle = L"平行前进停车";
  double m_dParkSpacing = 9.5;
  double m_dParkStripWidth = 3.3;
  double m_dParkAisleWidth = 4.0;
  double m_dParkExitAisleWidth = 0.0;
  // The base point, in the current UCS, that the module's drag callback moves from.
  AcGePoint3d m_ptDragBase;
  // The library building last chosen by the single-building insert (file name ending ".dwg").
  CString m_strSingleArchName;
  int m_nParkBaseline = 1;
  // Floor labels.
  AcCmColor m_floorLabelColor;
  double m_dFloorTextHeight = 4.0;
  double m_dFloorDotRadius = 1.0;
  double m_dFloorDotSpacing = 2.0;
  // Cars along a line: one entry per row of the car-line grid.
  double m_dCarLineSetback = 5.0;
  double m_dCarLineOffset = 5.0;
  CStringArray m_carLineNames;
  AcArray<double> m_carLineLengths;
  AcArray<double> m_carLineWidths;
  AcArray<double> m_carLineGaps;
  AcArray<double> m_carLineAngles;
};

// The module's one settings record.
CDocData& ArchDocData();
