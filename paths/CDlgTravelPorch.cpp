/*
 * Fills the walkway dialog from the settings record and reads its two boxes back on OK, both into
 * the public members its caller can read and into the record for the next run. The template and
 * the justification controls come from the base class.
 */
#include "paths/CDlgTravelPorch.h"

#include <cmath>

#include "common/drawing_scale.h"
#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"

namespace {

enum : unsigned { IDD_TRAVEL_PORCH = 262, IDC_PORCH_WIDTH = 304, IDC_HANDRAIL_WIDTH = 312 };

}  // namespace

CDlgTravelPorch::CDlgTravelPorch(CWnd* pParent)
    : CDlgJustifiedPath(IDD_TRAVEL_PORCH, IDC_PORCH_WIDTH, IDC_HANDRAIL_WIDTH, pParent) {}

void CDlgTravelPorch::AddTemplate(HINSTANCE module) {
  CDlgJustifiedPath::AddTemplate(module, IDD_TRAVEL_PORCH, L"绘制游廊", L"游廊宽度:", IDC_PORCH_WIDTH,
                                 L"扶手宽度:", IDC_HANDRAIL_WIDTH, ES_CENTER);
}

BOOL CDlgTravelPorch::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = TarvoSoftData();
  CheckJustification(settings.travelPorchJustification);
  justification = CheckedJustification();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // A drawing in millimetres opens with 3000 and 200 whatever the record holds; only otherwise do
  // the stored widths appear.
  m_editFirst.SetValue(millimetres ? 3000.0 : settings.travelPorchWidth);
  m_editSecond.SetValue(millimetres ? 200.0 : settings.travelPorchHandrailWidth);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgTravelPorch::OnOK() {
  justification = CheckedJustification();
  // A minus sign is dropped, so -3 is kept as 3; zero passes unchanged.
  porchWidth = std::fabs(m_editFirst.GetValue());
  handrailWidth = std::fabs(m_editSecond.GetValue());
  CDocData& settings = TarvoSoftData();
  settings.travelPorchJustification = justification;
  settings.travelPorchWidth = porchWidth;
  settings.travelPorchHandrailWidth = handrailWidth;
  EndDialog(IDOK);
}
