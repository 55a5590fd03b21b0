/*
 * Asks for the justification, path width and edge-line width of a straight path. The base class
 * supplies the layout and the radio logic; this class binds the first box to the path width and
 * the second to the edge width. OnOK leaves the results both in the public members for the caller
 * and in the settings record for the next opening.
 */
#include "paths/CDlgLineRoad.h"

#include <cmath>

#include "common/drawing_scale.h"
#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"

namespace {

enum : unsigned { IDD_LINE_ROAD = 259, IDC_ROAD_WIDTH = 304, IDC_EDGE_WIDTH = 302 };

}  // namespace

CDlgLineRoad::CDlgLineRoad(CWnd* pParent)
    : CDlgJustifiedPath(IDD_LINE_ROAD, IDC_ROAD_WIDTH, IDC_EDGE_WIDTH, pParent) {}

void CDlgLineRoad::AddTemplate(HINSTANCE module) {
  CDlgJustifiedPath::AddTemplate(module, IDD_LINE_ROAD, L"直道绘制", L"直道路宽:", IDC_ROAD_WIDTH, L"路边线宽:",
                                 IDC_EDGE_WIDTH, 0);
}

BOOL CDlgLineRoad::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  justification = settings.lineRoadJustify;
  CheckJustification(justification);
  m_editSecond.SetValue(settings.lineRoadEdgeWidth);
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // A nonzero unit flag replaces just the path width, with 1500; the edge width above comes from
  // the record either way.
  m_editFirst.SetValue(millimetres ? 1500.0 : settings.lineRoadWidth);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgLineRoad::OnOK() {
  justification = CheckedJustification();
  // Negative entries are taken as their size, so -1500 is stored as 1500.
  width = std::fabs(m_editFirst.GetValue());
  edgeWidth = std::fabs(m_editSecond.GetValue());
  CDocData& settings = TarvoSoftData();
  settings.lineRoadJustify = justification;
  settings.lineRoadWidth = width;
  settings.lineRoadEdgeWidth = edgeWidth;
  EndDialog(IDOK);
}
