/*
 * Lets the user type one radius and apply it to road corners picked one after another in the
 * drawing. The number is checked first, then the dialog hides and a pick loop passes each accepted
 * curve to ModifyCornerRadius with that same radius. When the loop ends the dialog returns, ready
 * for another radius.
 */
#include "roads/model/CDlgModifyRoadRaduis.h"

#include "base/ArxDraw.h"
#include "common/dialog_frame.h"
#include "db/entname.h"
#include "ed/frame.h"
#include "ed/ssget.h"
#include "roads/annotation/CurveLabel.h"
#include "roads/model/RoadRadius.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

CDlgModifyRoadRaduis::CDlgModifyRoadRaduis(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  SetTemplateModule(RoadResources());
  MapCommand(IDC_MODIFY, &CDlgModifyRoadRaduis::OnModify);
  MapMessage(WM_LBUTTONDOWN, &CDlgModifyRoadRaduis::OnLButtonDownMessage);
}

void CDlgModifyRoadRaduis::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"道路圆角半径修改";
  t.cx = 150;
  t.cy = 60;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"圆角半径", kChild, 7, 4, 80, 34},
      {IDC_RADIUS, ControlKind::Edit, L"", kChild | WS_TABSTOP | WS_BORDER | ES_CENTER, 14, 17, 66, 13},
      {IDC_MODIFY, ControlKind::PushButton, L"修改", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 94, 16, 48, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgModifyRoadRaduis::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RADIUS, m_editRadius);
  DDX_Control(pDX, IDC_MODIFY, m_btnModify);
}

BOOL CDlgModifyRoadRaduis::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  CenterWindow();
  return TRUE;
}

LRESULT CDlgModifyRoadRaduis::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgModifyRoadRaduis::OnModify() {
  const double radius = m_editRadius.GetValue();
  // Written as a negated test so that a value that is not a number is refused along with zero and
  // negatives; m_lastCurve is still untouched here.
  if (!(radius > 0)) {
    m_editRadius.SetFocus();
    return;
  }
  m_lastCurve.setNull();
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  for (;;) {
    ads_name name;
    ads_point point;
    // A click on empty space ends the picking too, just as Enter or Esc does.
    if (acedEntSel(L"\n选择道路圆孤边线:", name, point) != RTNORM) break;
    AcDbObjectId picked;
    // A pick that is not an arc curve is passed over and the prompt comes again.
    if (acdbGetObjectId(picked, name) != Acad::eOk || !IsArcCurve(picked)) continue;
    m_lastCurve = picked;
    if (!ModifyCornerRadius(picked, radius)) break;
    ArxDraw::Arx_RefreshDisplay();
  }
  // Every way out of the loop is a break, so this always pairs with BeginEditorCommand and the
  // hidden dialog is shown again.
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void ModifyRoadRadius() {
  // Declared before the dialog so that it is destroyed after it.
  RoadResourceScope resources;
  CDlgModifyRoadRaduis dialog(acedGetAcadFrame());
  dialog.DoModal();
}
