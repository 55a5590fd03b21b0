/*
 * Asks for plan and shadow fill settings and applies them to the buildings the user picks. The
 * dialog loads the document's settings when it opens and writes them back on OK, so cancelling
 * leaves them unchanged. The fill command then passes no settings along: FillOneArch reads the
 * same document data. It gathers the hatches of the whole selection and sends them to the bottom
 * in one step.
 */
#include "buildings/CDlgArchFill.h"

#include "base/ArxEntity.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "buildings/ArchRecord.h"
#include "buildings/ArchResources.h"
#include "buildings/ArchShadow.h"
#include "buildings/CDocData.h"
#include "common/dialog_frame.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "ui/ddx.h"

namespace {

void ShowColour(CAcUiTrueColorComboBox& combo, const AcCmColor& colour) {
  // SetColor fails for a colour the list doesn't hold; such a colour is added to the recent ones
  // first, and the second attempt then finds it.
  if (combo.SetColor(colour)) return;
  combo.AddColorToMRU(colour);
  combo.SetColor(colour);
}

}  // namespace

CDlgArchFill::CDlgArchFill(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapCommand(IDC_PLANE, &CDlgArchFill::OnPlane);
  MapCommand(IDC_SHADOW, &CDlgArchFill::OnShadow);
  MapMessage(WM_LBUTTONDOWN, &CDlgArchFill::OnLButtonDownMessage);
}

void CDlgArchFill::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"建筑平面和阴影填充";
  t.cx = 180;
  t.cy = 150;
  // The direction is an editable combo, so angles besides the four offered can be typed in; the
  // colour lists allow selection only.
  t.controls = {
      {IDC_PLANE, ControlKind::CheckBox, L"平面填充", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 8, 8, 60, 12},
      {0xffff, ControlKind::Static, L"填充颜色:", kChild, 16, 26, 40, 10},
      {IDC_PLANE_COLOUR, ControlKind::ComboBox, L"", kList, 60, 24, 110, 100},
      {IDC_SHADOW, ControlKind::CheckBox, L"阴影填充", kChild | WS_TABSTOP | BS_AUTOCHECKBOX, 8, 46, 60, 12},
      {0xffff, ControlKind::Static, L"阴影方向:", kChild, 16, 64, 40, 10},
      {IDC_DIRECTION, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 60, 62, 110, 100,
       {L"45", L"135", L"225", L"315"}},
      {0xffff, ControlKind::Static, L"填充颜色:", kChild, 16, 82, 40, 10},
      {IDC_SHADOW_COLOUR, ControlKind::ComboBox, L"", kList, 60, 80, 110, 100},
      {0xffff, ControlKind::Static, L"宽高比:", kChild, 16, 100, 40, 10},
      {IDC_RATIO, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 60, 98, 110, 13},
      {IDOK, ControlKind::PushButton, L"填充", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 126, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 120, 126, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgArchFill::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PLANE, m_chkPlane);
  DDX_Control(pDX, IDC_SHADOW, m_chkShadow);
  DDX_Control(pDX, IDC_PLANE_COLOUR, m_cmbPlaneColour);
  DDX_Control(pDX, IDC_SHADOW_COLOUR, m_cmbShadowColour);
  DDX_Control(pDX, IDC_DIRECTION, m_cmbDirection);
  DDX_Control(pDX, IDC_RATIO, m_editRatio);
}

BOOL CDlgArchFill::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = ArchDocData();
  m_chkPlane.SetCheck(settings.m_bPlaneFill ? BST_CHECKED : BST_UNCHECKED);
  m_chkShadow.SetCheck(settings.m_bShadowFill ? BST_CHECKED : BST_UNCHECKED);
  ShowColour(m_cmbPlaneColour, settings.m_planeFillColor);
  ShowColour(m_cmbShadowColour, settings.m_shadowFillColor);
  // A direction typed earlier, such as "60", isn't among the four entries. It is appended and
  // selected, so that reopening the dialog doesn't lose it.
  int direction = m_cmbDirection.FindStringExact(-1, settings.m_strShadowDirection);
  if (direction < 0) direction = m_cmbDirection.AddString(settings.m_strShadowDirection);
  m_cmbDirection.SetCurSel(direction);
  CString ratio;
  // %G drops trailing zeros, so 1.0 shows as "1" and 0.5 as "0.5".
  ratio.Format(L"%G", settings.m_dShadowRatio);
  m_editRatio.SetWindowText(ratio);
  // Setting a check box from code sends no click, so both handlers are called to bring the
  // dependent controls into the right enabled state.
  OnPlane();
  OnShadow();
  CenterWindow();
  return TRUE;
}

LRESULT CDlgArchFill::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgArchFill::OnPlane() { m_cmbPlaneColour.EnableWindow(m_chkPlane.GetCheck() == BST_CHECKED); }

void CDlgArchFill::OnShadow() {
  const BOOL on = m_chkShadow.GetCheck() == BST_CHECKED;
  m_cmbDirection.EnableWindow(on);
  m_cmbShadowColour.EnableWindow(on);
  m_editRatio.EnableWindow(on);
}

// Also stores the values of controls that are disabled, so a shadow setting is kept while its fill
// is switched off.
void CDlgArchFill::OnOK() {
  CDocData& settings = ArchDocData();
  settings.m_bPlaneFill = m_chkPlane.GetCheck() == BST_CHECKED;
  settings.m_bShadowFill = m_chkShadow.GetCheck() == BST_CHECKED;
  m_cmbPlaneColour.GetColor(settings.m_planeFillColor);
  m_cmbShadowColour.GetColor(settings.m_shadowFillColor);
  // Kept as text and turned into a number in FillOneArch, where anything that isn't a number
  // counts as 0 degrees.
  m_cmbDirection.GetWindowText(settings.m_strShadowDirection);
  settings.m_dShadowRatio = m_editRatio.GetValue();
  EndDialog(IDOK);
}

void FillArch() {
  ArchResourceScope resources;
  CDlgArchFill dlg(acedGetAcadFrame());
  // The settings have been stored by the time DoModal returns IDOK; any other result ends the
  // command before the selection prompt.
  if (dlg.DoModal() != IDOK) return;
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择建筑:", ids);
  // Every building's fills go to the bottom of the draw order; one move for all of them leaves the order
  // moving them building by building would, at the cost of one pass over the drawing.
  AcArray<AcDbObjectId> hatches;
  for (int i = 0; i < ids.length(); ++i) {
    // Other entities in the selection are skipped without a message.
    if (!IsArch(ids[i])) continue;
    // A building may also be a block reference, which has no polyline vertices for the shadow to
    // be built from. It is reported and the loop goes on with the rest.
    if (!ArxJudgeClass::Arx_JudgeIsPolyline(ids[i])) {
      acutPrintf(L"\n无法对引用块进行此项操作!");
      continue;
    }
    ArxEntity::Arx_FlashHightEnt(ids[i]);
    FillOneArch(ids[i], hatches);
  }
  ArxEntity::Arx_MoveEntToBottom_2(hatches);
}
