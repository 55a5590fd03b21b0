#pragma once
// CDocData: the road module's one settings record, shared by every open drawing and built with its defaults
// when the module loads; nothing of it is saved in a drawing. Dialogs copy members into their controls when
// they open and back when the user confirms, so a member holds the last confirmed value or its default.
// The record watches the document manager only to drop the tip window of a drawing that closes.
#include <map>
#include <memory>

#include "db/color.h"
#include "ed/docman.h"
#include "ed/inputpoint.h"
#include "ge/point3d.h"
#include "ui/array.h"
#include "ui/cstring.h"

class CDocData : public AcApDocManagerReactor {
 public:
  CDocData();
  ~CDocData() override;
  CDocData(const CDocData&) = delete;
  CDocData& operator=(const CDocData&) = delete;

  void documentToBeDestroyed(AcApDocument* doc) override;

  // ---- The road dialog ----
  int roadTime = 0;  // 0 "近期", 1 "远期"
  int roadType = 1;  // 0 "公路型", 1 "城市型", 2 "居住型"
  int roadGrade = 1;  // index in the grade list of roadType
  double centerLineWidth = 0.0;
  double carriagewayLineWidth = 0.3;
  double sidewalkLineWidth = 0.0;
  double cornerCenterRadius = 26.0;
  double cornerKerbRadius = 18.0;
  double cornerRedLineRadius = 10.0;
  double junctionKerbRadius = 18.0;
  double junctionRedLineRadius = 10.0;
  int crossingType = 2;  // "内圆外圆"
  int cornerType = 0;    // "内中外均尖角"
  int savedUnitFlag = 0;  // the drawing's unit flag when the dialog last stored its values

  // ---- Road annotation ----
  double greenBeltWidth = 3.0;  // the last separator-belt width of DRAWFGD
  AcGePoint3d dragBasePoint;    // UCS base point of DragMoveTransform
  // The cross-section dialog.
  int m_nTransectType = 0;
  double m_dTransectTotalWidth = 80.0;
  double m_dTransectMotorLeft = 32.0;
  double m_dTransectMotorRight = 32.0;
  double m_dTransectNonMotorLeft = 0.0;
  double m_dTransectNonMotorRight = 0.0;
  double m_dTransectSidewalkLeft = 8.0;
  double m_dTransectSidewalkRight = 8.0;
  double m_dTransectBeltLeft = 0.0;
  double m_dTransectBeltMiddle = 0.0;
  double m_dTransectBeltRight = 0.0;

  // ---- The road dialog's width texts: left carriageway, right carriageway, left sidewalk, right sidewalk,
  // total, as last stored with a total since the module loaded ----
  CString widthTexts[5];

  // ---- Road annotation: lamps and trees of the cross-section, fills ----
  double m_dLampScaleX = 25.0;
  double m_dLampScaleY = 25.0;
  CString m_strMiddleLamp = L"立面灯02.dwg";
  CString m_strSideLamp = L"立面灯01.DWG";
  double m_dTreeScaleX = 25.0;
  double m_dTreeScaleY = 25.0;
  CString m_strMiddleTree = L"立面树07.dwg";
  CString m_strSideTree = L"立面树01.dwg";
  AcCmColor m_carriagewayFillColor;
  AcCmColor m_sidewalkFillColor;
  AcCmColor m_hintFillColor;
  double m_dHintLinetypeScale = 3.0;
  CString m_strHintLinetype = L"ACAD_ISO02W100";

  // ---- Flares ----
  double flareWidenedLength = 20.0;
  double flareLength = 10.0;
  double flareWidening = 5.0;
  int flareUnitFlag = 0;  // the unit flag of the drawing the flare values were last confirmed in

  // ---- Road annotation: belts along roads, trees along roads, belt fills ----
  int m_bSideBelts = 1;
  int m_bMiddleBelt = 1;
  CString m_strBeltLength = L"25.0";
  CString m_strBeltWidth = L"2.0";
  CString m_strBeltSpacing = L"4.0";
  CString m_strBeltOffset = L"33.5";
  CString m_strBeltStepBack = L"8.0";
  CStringArray m_treeFiles;
  CStringArray m_treeCrowns;
  CString m_strTreeOffset = L"2.0";
  CString m_strTreeSetback = L"15.0";
  CStringArray m_treeSpacings;
  CStringArray m_treeBlockNames;
  int m_nBeltPatternIndex = 0;
  int m_nBeltPatternColor = 2;
  int m_nBeltSolidColor = 1;
  double m_dBeltFillScale = 1.0;
  double m_dBeltFillAngle = 0.0;
  int m_bBeltSolidFill = 1;
  int m_bBeltPatternFill = 1;

  // ---- Lay-bys ----
  double layByLength1 = 3.0;
  double layByLength2 = 5.0;
  double layByLength3 = 3.0;
  double layByWidth = 2.0;
  int layByUnitFlag = 0;  // the unit flag of the drawing the lay-by values were last confirmed in

  // The open road tip of each document (an input-point monitor), owned here; none when absent or null.
  std::map<AcApDocument*, std::unique_ptr<AcEdInputPointMonitor>> tipWindows;
};

// The module's record.
CDocData& RoadDocData();

// A remembered length for a drawing of the unit flag: times 1000 when it was stored from a metre drawing and
// the drawing is in millimetres, divided by 1000 the other way round, unchanged otherwise.
double ConvertRememberedValue(double value, int savedUnitFlag, int unitFlag);
