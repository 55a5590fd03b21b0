/*
 * Shows the attribute record of a plot picked in the drawing and writes edits back to it.
 * OnPickPlot sets m_plotId and fills the controls, and OnSave gathers the same controls into a new
 * record for that plot, so the two must map keys to controls alike. The class is held as the
 * caption of its button. The area check measures the outline and can store the area by itself,
 * without OnSave.
 */
#include "plots/CDlgPlotQuery.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxTransClass.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "plots/CDlgSelPoltType.h"
#include "plots/PlotAttributeControls.h"
#include "plots/PlotCommands.h"
#include "plots/PlotOutlines.h"
#include "plots/PlotResources.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"

namespace {

const PlotTemplateRegistration registration(&CDlgPlotQuery::AddTemplate);

// The numeric edits 207 to 214 hold the record's keys from the area on.
constexpr int kFirstNumEdit = CDlgPlotQuery::IDC_AREA;

}  // namespace

CDlgPlotQuery::CDlgPlotQuery(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_PICK, &CDlgPlotQuery::OnPickPlot);
  MapCommand(IDC_CLASS, &CDlgPlotQuery::OnClassButton);
  MapCommand(IDC_SAVE, &CDlgPlotQuery::OnSave);
  MapCommand(IDC_AREA_CHECK, &CDlgPlotQuery::OnAreaCheck);
  MapMessage(WM_LBUTTONDOWN, &CDlgPlotQuery::OnLButtonDownMessage);
}

void CDlgPlotQuery::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"地块属性查询";
  t.cx = 190;
  t.cy = 262;
  t.controls = {
      {-1, ControlKind::Static, L"修改对象", kChild, 14, 10, 40, 10},
      {IDC_PICK, ControlKind::PushButton, L"选择", kChild | WS_TABSTOP, 90, 7, 50, 14},
      {-1, ControlKind::GroupBox, L"地块属性", kChild, 7, 26, 176, 208},
  };
  AddPlotAttributeControls(t.controls, 38, true);
  t.controls.push_back({IDC_SAVE, ControlKind::PushButton, L"修改", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 36, 242, 50, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 104, 242, 50, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgPlotQuery::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_AREA_CHECK, m_btnAreaCheck);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_SAVE, m_btnSave);
  DDX_Control(pDX, IDC_PICK, m_btnPick);
  DDX_Control(pDX, IDC_CLASS, m_btnClass);
  DDX_Control(pDX, IDC_LAND_KIND, m_cmbLandKind);
  DDX_Control(pDX, IDC_LAND_STATUS, m_cmbLandStatus);
  DDX_Control(pDX, IDC_NUMBER, m_editNumber);
  // Edit i has the control number 207 + i, and OnPickPlot and OnSave pair it with record key
  // kPlotArea + i, so i = 0 is the area.
  for (int i = 0; i < 8; ++i) DDX_Control(pDX, kFirstNumEdit + i, m_numEdits[i]);
  DDX_Control(pDX, IDC_ROAD_OPENING, m_editRoadOpening);
}

BOOL CDlgPlotQuery::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  // There is no plot to write to until OnPickPlot succeeds once.
  m_btnSave.EnableWindow(FALSE);
  return TRUE;
}

void CDlgPlotQuery::OnDestroy() {
  // The highlight set by the last pick would otherwise stay in the drawing after the dialog is
  // gone.
  if (!m_plotId.isNull()) ArxEntity::Arx_UnHightAllEnt(m_plotId);
  CAcUiDialog::OnDestroy();
}

LRESULT CDlgPlotQuery::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgPlotQuery::OnPickPlot() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  // A point that hits no plot asks again; a cancelled prompt or a plot whose record cannot be read
  // ends the loop.
  for (;;) {
    ads_point picked;
    if (acedGetPoint(nullptr, L"\n选择地块:", picked) != RTNORM) break;
    AcDbObjectId plot;
    // acedGetPoint answers in the current UCS, so the point is converted to WCS for the search.
    if (!FindPlotAtPoint(ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(picked[0], picked[1], picked[2])), plot)) continue;
    PlotValues values;
    // Leaving here keeps m_plotId, the highlight and the shown values of the former plot, so they
    // still belong together.
    if (!GetPlotXdata(plot, values)) break;
    // The former plot must lose its highlight before m_plotId is overwritten, as no other member
    // remembers it.
    if (!m_plotId.isNull()) ArxEntity::Arx_UnHightAllEnt(m_plotId);
    ArxEntity::Arx_FlashHightEnt(plot);
    ArxEntity::Arx_HightAllEnt(plot);
    ArxDraw::Arx_RefreshDisplay();
    m_plotId = plot;
    m_editNumber.SetWindowText(values[kPlotNumber]);
    m_btnClass.SetWindowText(values[kPlotClass]);
    for (int i = 0; i < 8; ++i) m_numEdits[i].SetWindowText(values[kPlotArea + i]);
    m_editRoadOpening.SetWindowText(values[kPlotRoadOpening]);
    m_cmbLandKind.SelectString(0, values[kPlotLandKind]);
    m_cmbLandStatus.SelectString(0, values[kPlotLandStatus]);
    m_btnSave.EnableWindow(TRUE);
    break;
  }
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void CDlgPlotQuery::OnClassButton() {
  // The picker lists the classes for the land kind now shown in the combo box, even if that is not
  // saved yet.
  const CString landKind = PlotWindowText(m_cmbLandKind);
  PickedPlotClass picked;
  if (PickPlotClass(*this, &landKind, picked)) m_btnClass.SetWindowText(picked.code);
}

void CDlgPlotQuery::OnSave() {
  PlotValues values;
  values[kPlotNumber] = PlotWindowText(m_editNumber);
  values[kPlotClass] = PlotWindowText(m_btnClass);
  for (int i = 0; i < 8; ++i) values[kPlotArea + i] = PlotWindowText(m_numEdits[i]);
  values[kPlotRoadOpening] = PlotWindowText(m_editRoadOpening);
  values[kPlotLandKind] = PlotWindowText(m_cmbLandKind);
  values[kPlotLandStatus] = PlotWindowText(m_cmbLandStatus);
  if (SetPlotXdata(m_plotId, values)) MessageBox(L"属性修改成功!", L"地块属性", MB_OK);
}

void CDlgPlotQuery::OnAreaCheck() {
  // Unlike the save button, this one is not disabled in OnInitDialog, so there may be no plot to
  // measure yet.
  if (m_plotId.isNull()) return;
  double area = 0.0;
  if (!ArxCurve::Arx_GetCurveArea(m_plotId, area)) return;
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  const CString text = PlotAreaText(m_plotId, area, unitFlag);
  CString question;
  question.Format(L"面积为: %s", text.GetString());
  if (MessageBox(question, L"面积校核", MB_YESNO) != IDYES) return;
  // Yes puts the measured area into the edit and into the plot's record at once; the other edits
  // still wait for OnSave.
  m_numEdits[0].SetWindowText(text);
  SetPlotArea(m_plotId, text);
}

void QueryPlotAttr() {
  PlotResourceScope resources;
  CDlgPlotQuery dlg(acedGetAcadFrame());
  dlg.DoModal();
}
