#pragma once
// The tools module's records: one CDocData per open drawing, holding the drawing's entity tip, and, in the
// module's one document-data manager, the defaults the commands offer at their prompts. The defaults start
// with their values when the module's image is loaded, are shared by every drawing and are never saved: a
// command shows a default and stores the answer the user accepted back into it.
#include "common/AsdkDataManager.h"
#include "common/CEntityTipWindow.h"
#include "ge/point3d.h"
#include "rx/resbuf.h"
#include "ui/cstring.h"

class CDocData {
 public:
  // The drawing's entity property tip; empty while the tip is off.
  EntityTipSlot m_entityTip;
};

class CToolsDataManager : public AsdkDataManager<CDocData> {
 public:
  // Block tools.
  double m_dBlockScale = 1.0;
  double m_dAlongLineSpacing = 10.0;
  int m_nAlongLineCount = 10;
  // Text height and width edits.
  double m_dTextHeight = 5.0;
  double m_dLineWidth = 0.7;
  double m_dRadius = 10.0;
  // Vertical copy and move.
  double m_dZDistance = 10.0;
  // Fillet and chamfer: mode 1 fillet, 2 chamfer.
  int m_nFilletMode = 1;
  double m_dFilletRadius = 10.0;
  double m_dChamferDistance1 = 10.0;
  double m_dChamferDistance2 = 10.0;
  // The base point of the drags that place a new table and a wind rose.
  AcGePoint3d m_dragBasePoint;
  // The figure-eight generator.
  double m_d8WordHeight = 20.0;
  double m_d8WordWidth = 8.0;
  double m_d8WordThickness = 2.0;
  double m_d8WordGap = 0.4;
  double m_d8WordTilt = 85.0;
  // Line offsets.
  double m_dBothOffsetDistance = 10.0;
  double m_dTeamOffsetDistance = 10.0;
  int m_nTeamOffsetCount = 1;
  // The table maker.
  CString m_strTableTextStyle = L"默认风格";
  CString m_strTableNumberStyle = L"Standard";
  double m_dTableTextHeight = 5.0;
  int m_nTableTextColor = 7;
  double m_dTableFrameWidth = 0.3;
  double m_dTableGridWidth = 0.0;
  int m_nTableFrameColor = 7;
  int m_nTableGridColor = 7;
  // Area measuring and area labels.
  CString m_strLabelArea = L"Y";
  double m_dAreaLabelHeight = 4.0;
  int m_nAreaLabelWidth = 0;
  int m_nAreaLabelColor = 7;
};

// The module's one manager, built when the module's image is loaded.
CToolsDataManager& ToolsData();

// The drag callback of the tools that drag what they drew into place: the translation from the module's drag
// base point to the cursor (both UCS, taken to the world). Always RTNORM.
int ToolsDragTranslate(ads_point cursor, ads_matrix matrix);
