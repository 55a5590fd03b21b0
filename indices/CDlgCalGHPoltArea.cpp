#include "indices/CDlgCalGHPoltArea.h"

#include "base/ArxCurve.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxSelectEntity.h"
#include "common/dialog_frame.h"
#include "indices/IndexRecords.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

enum : int {
  IDD_CALGHPOLTAREA = 204,
  IDC_DRAW = 203,
  IDC_TOTAL = 210,
  IDC_SELECT = 211,
  IDC_CLEAR = 213,
};

}  // namespace

CDlgCalGHPoltArea::CDlgCalGHPoltArea(CWnd* pParent) : CAcUiDialog(IDD_CALGHPOLTAREA, pParent) {
  MapCommand(IDC_SELECT, &CDlgCalGHPoltArea::OnSelectRedLines);
  MapCommand(IDC_DRAW, &CDlgCalGHPoltArea::OnDrawBoundary);
  MapCommand(IDC_CLEAR, &CDlgCalGHPoltArea::OnClear);
  MapMessage(WM_LBUTTONDOWN, &CDlgCalGHPoltArea::OnLButtonDownMessage);
}

void CDlgCalGHPoltArea::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD_CALGHPOLTAREA;
  t.caption = L"统计总用地面积--单位(平方米)";
  t.cx = 200;
  t.cy = 60;
  t.controls = {
      {0xffff, ControlKind::Static, L"总用地面积:", kChild, 8, 12, 50, 8},
      {IDC_TOTAL, ControlKind::Edit, L"", kButton | WS_BORDER | ES_AUTOHSCROLL, 60, 10, 130, 12},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton | BS_DEFPUSHBUTTON, 20, 36, 45, 14},
      {IDC_DRAW, ControlKind::PushButton, L"构造", kButton, 77, 36, 45, 14},
      {IDC_CLEAR, ControlKind::PushButton, L"清空", kButton, 134, 36, 45, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgCalGHPoltArea::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TOTAL, m_editTotal);
}

LRESULT CDlgCalGHPoltArea::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgCalGHPoltArea::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  m_editTotal.SetWindowText(L"");
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgCalGHPoltArea::AddArea(AcDbObjectId curve) {
  double area = 0.0;
  ArxCurve::Arx_GetCurveArea(curve, area);
  m_editTotal.SetValue(m_editTotal.GetValue() + area);
}

void CDlgCalGHPoltArea::OnSelectRedLines() {
  AcDbObjectIdArray redLines;
  CollectRedLines(redLines);
  if (redLines.isEmpty()) return;
  if (redLines.length() == 1) {
    AddArea(redLines[0]);
    return;
  }
  BeginEditorCommand();
  AcDbObjectIdArray selected;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择规划红线:", selected);
  for (const AcDbObjectId& id : selected)
    if (IsPlanRedLine(id)) AddArea(id);
  CompleteEditorCommand(TRUE);
}

void CDlgCalGHPoltArea::OnDrawBoundary() {
  BeginEditorCommand();
  AcDbObjectId outline;
  if (ArxDraw::Arx_Draw(outline) && !outline.isNull()) {
    AddArea(outline);
    ArxEntity::Arx_EraseEntity(outline);
  }
  CompleteEditorCommand(TRUE);
}

void CDlgCalGHPoltArea::OnClear() { m_editTotal.SetWindowText(L""); }
