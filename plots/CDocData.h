#pragma once
// CDocData: the plot module's settings record, the last values the user confirmed in its dialogs (plot
// attributes, fills, labels) and the base point of the table or label being dragged. One record serves the
// whole module and every open drawing; it starts from the defaults each time the module loads and is never saved.
#include "db/color.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/cstring.h"

struct CDocData {
  CDocData();

  // The base point, in the current UCS, that the module's drag callback moves from.
  AcGePoint3d m_ptDragBase;
  // The plot record's keys 2 to 13, in record order, as the creation dialog last stored them.
  CString m_strClass = L"R1";
  CString m_strArea = L"0.0";
  CString m_strElevation = L"0.0";
  CString m_strSlope = L"0.0";
  CString m_strBuildDensity = L"35.0";
  CString m_strHeightLimit = L"40";
  CString m_strPlotRatio = L"3.0";
  CString m_strGreenRatio = L"30.0";
  CString m_strPopDensity = L"25.0";
  CString m_strRoadOpening;
  CString m_strLandKind = L"城市用地";
  CString m_strLandStatus = L"规划用地";
  // The colour index of the current class.
  int m_nClassColor = 61;
  // Class selections include the subclasses.
  int m_bWithSubclasses = 1;
  // Fills: the position of the pattern in the fill dialogs' list, the colours, scale and angle, and the states
  // of the colour-block and pattern boxes.
  int m_nPatternIndex = 0;
  AcCmColor m_patternColor;
  AcCmColor m_blockColor;
  double m_dPatternScale = 50.0;
  double m_dPatternAngle = 0.0;
  int m_bColorBlock = 0;
  int m_bPattern = 1;
  // Labels: 0 "左右", 1 "上下"; items per column or row (at least 1); text height; the check state of each of
  // the first 11 keys of the plot record; knock the fill pattern out under the label.
  int m_nLabelLayout = 0;
  int m_nLabelPerLine = 2;
  double m_dLabelHeight = 5.0;
  AcArray<int> m_labelItems;
  int m_bLabelKnockOut = 0;
};

// The module's one settings record.
CDocData& PlotDocData();
