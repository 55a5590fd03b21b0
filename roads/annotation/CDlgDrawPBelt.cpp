/*
 * Collects which rows of belts to draw and their sizes, and keeps them in the shared settings
 * record. Opening the dialog reads the drawing's unit, converts the stored sizes if they belong to
 * the other unit, and then fills the fields. Pressing OK checks length and width before anything
 * is stored. The sizes stay text all the way through, so they reappear just as they were typed.
 */
#include "roads/annotation/CDlgDrawPBelt.h"

#include <cstdlib>

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

// The stored sizes in the drawing's unit: the metre defaults become millimetres in a millimetre drawing, and
// sizes of a millimetre drawing become the metre defaults again in a metre drawing.
void AdaptBeltSizes(int unitFlag, CDocData& settings) {
  // The stored width alone decides for all five sizes, and here it must match the text "2.0"
  // exactly. With a width of "2.5" nothing is converted, whatever the unit.
  const bool toMillimetres = unitFlag != 0 && settings.m_strBeltWidth == L"2.0";
  // A width of 1000 or more is taken as millimetres. After either conversion neither test holds
  // any longer for the same unit, so reopening the dialog changes nothing further.
  const bool toMetres = unitFlag == 0 && Number(settings.m_strBeltWidth) >= 1000.0;
  if (!toMillimetres && !toMetres) return;
  // All five sizes are replaced by defaults, not scaled: in a metre drawing a stored width of 2500
  // and length of 30000 become 2.0 and 25.0.
  settings.m_strBeltLength = toMillimetres ? L"25000" : L"25.0";
  settings.m_strBeltWidth = toMillimetres ? L"2000" : L"2.0";
  settings.m_strBeltSpacing = toMillimetres ? L"4000" : L"4.0";
  settings.m_strBeltOffset = toMillimetres ? L"33500" : L"33.5";
  settings.m_strBeltStepBack = toMillimetres ? L"8000" : L"8.0";
}

}  // namespace

CDlgDrawPBelt::CDlgDrawPBelt(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  // The base constructor gets only the id and the parent here, so the module that holds the
  // template is set separately, before the dialog is opened.
  SetTemplateModule(RoadResources());
  MapCommand(IDC_SIDES, &CDlgDrawPBelt::OnSideBeltCheck);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawPBelt::OnLButtonDownMessage);
}

void CDlgDrawPBelt::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制分隔带";
  t.cx = 180;
  t.cy = 150;
  t.controls = {
      {IDC_MIDDLE, ControlKind::CheckBox, L"中分隔带", kButton | BS_AUTOCHECKBOX, 14, 8, 60, 12},
      {IDC_SIDES, ControlKind::CheckBox, L"边分隔带", kButton | BS_AUTOCHECKBOX, 94, 8, 60, 12},
      {0xffff, ControlKind::Static, L"分隔带宽度:", kChild, 14, 28, 56, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kEdit, 94, 26, 72, 13},
      {0xffff, ControlKind::Static, L"分隔带长度:", kChild, 14, 45, 56, 10},
      {IDC_LENGTH, ControlKind::Edit, L"", kEdit, 94, 43, 72, 13},
      {0xffff, ControlKind::Static, L"分隔带间距:", kChild, 14, 62, 56, 10},
      {IDC_SPACING, ControlKind::Edit, L"", kEdit, 94, 60, 72, 13},
      {0xffff, ControlKind::Static, L"离中心线距离:", kChild, 14, 79, 70, 10},
      {IDC_OFFSET, ControlKind::Edit, L"", kEdit, 94, 77, 72, 13},
      {0xffff, ControlKind::Static, L"回退值:", kChild, 14, 96, 56, 10},
      {IDC_STEP_BACK, ControlKind::Edit, L"", kEdit, 94, 94, 72, 13},
      {0xffff, ControlKind::Static, L"", kChild | SS_ETCHEDHORZ, 7, 116, 166, 1},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 40, 126, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 100, 126, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawPBelt::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MIDDLE, m_chkMiddle);
  DDX_Control(pDX, IDC_SIDES, m_chkSides);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_LENGTH, m_editLength);
  DDX_Control(pDX, IDC_SPACING, m_editSpacing);
  DDX_Control(pDX, IDC_OFFSET, m_editOffset);
  DDX_Control(pDX, IDC_STEP_BACK, m_editStepBack);
}

BOOL CDlgDrawPBelt::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 1000;
  // The unit flag has to be known before AdaptBeltSizes runs, and the sizes must be adapted before
  // the fields are filled from them.
  GetDrawingScale(scale, m_nUnitFlag);
  CDocData& settings = RoadDocData();
  // This writes to the settings record itself, so a conversion remains even when the user then
  // cancels.
  AdaptBeltSizes(m_nUnitFlag, settings);
  m_editWidth.SetWindowText(settings.m_strBeltWidth);
  m_editLength.SetWindowText(settings.m_strBeltLength);
  m_editSpacing.SetWindowText(settings.m_strBeltSpacing);
  m_editOffset.SetWindowText(settings.m_strBeltOffset);
  m_editStepBack.SetWindowText(settings.m_strBeltStepBack);
  m_chkSides.SetCheck(settings.m_bSideBelts ? BST_CHECKED : BST_UNCHECKED);
  // Setting a check box from code sends no click notification, so the handler is called directly
  // to bring the offset field into line with the stored state.
  OnSideBeltCheck();
  m_chkMiddle.SetCheck(settings.m_bMiddleBelt ? BST_CHECKED : BST_UNCHECKED);
  CenterWindow();
  return TRUE;
}

// The offset applies to the side rows only, so its field is open just while they are checked.
// Disabling it keeps its text, which OnOK stores all the same.
void CDlgDrawPBelt::OnSideBeltCheck() { m_editOffset.EnableWindow(m_chkSides.GetCheck() == BST_CHECKED); }

LRESULT CDlgDrawPBelt::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgDrawPBelt::OnOK() {
  // A row of belts of no length or no width never advances: refused here.
  if (m_editLength.GetValue() <= 0.0 || m_editWidth.GetValue() <= 0.0) {
    AfxMessageBox(L"分隔带长度和宽度必须大于0!", MB_OK | MB_ICONWARNING);
    // Returning without EndDialog keeps the dialog open for correction, and since nothing has been
    // stored yet, the record still holds the earlier values.
    return;
  }
  CDocData& settings = RoadDocData();
  // The check boxes are stored as 1 or 0, which OnInitDialog turns back into check states. Both
  // may be off, as only length and width are tested.
  settings.m_bMiddleBelt = m_chkMiddle.GetCheck() == BST_CHECKED ? 1 : 0;
  settings.m_bSideBelts = m_chkSides.GetCheck() == BST_CHECKED ? 1 : 0;
  m_editWidth.GetWindowText(settings.m_strBeltWidth);
  m_editLength.GetWindowText(settings.m_strBeltLength);
  m_editSpacing.GetWindowText(settings.m_strBeltSpacing);
  m_editOffset.GetWindowText(settings.m_strBeltOffset);
  m_editStepBack.GetWindowText(settings.m_strBeltStepBack);
  EndDialog(IDOK);
}
