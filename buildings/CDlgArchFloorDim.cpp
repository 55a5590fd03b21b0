/*
 * Edits the look of floor labels in a modal dialog and applies the confirmed result to their text
 * style. OnInitDialog fills the controls from the module's settings and from the style's present
 * font, and OnOK writes the numbers and the colour back to those settings. The font name alone
 * stays in the dialog object, so UpdateFloorLabelStyle takes it from there and the height from the
 * settings. It has to run after OK, because until then the font name is empty.
 */
#include "buildings/CDlgArchFloorDim.h"

#include "base/ArxText.h"
#include "buildings/CDocData.h"
#include "buildings/FloorLabel.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/text_styles.h"
#include "ed/display.h"
#include "ui/ddx.h"

CDlgArchFloorDim::CDlgArchFloorDim(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  MapMessage(WM_LBUTTONDOWN, &CDlgArchFloorDim::OnLButtonDownMessage);
}

void CDlgArchFloorDim::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"建筑层数标注";
  t.cx = 180;
  t.cy = 120;
  t.controls = {
      {0xffff, ControlKind::Static, L"字体名", kChild, 8, 10, 40, 10},
      {IDC_FONT, ControlKind::ComboBox, L"", kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 52, 8, 118, 100},
      {0xffff, ControlKind::Static, L"圆点半径", kChild, 8, 28, 40, 10},
      {IDC_DOT_RADIUS, ControlKind::Edit, L"", kEdit, 52, 26, 40, 13},
      {0xffff, ControlKind::Static, L"文字高度", kChild, 96, 28, 34, 10},
      {IDC_TEXT_HEIGHT, ControlKind::Edit, L"", kEdit, 130, 26, 40, 13},
      {0xffff, ControlKind::Static, L"圆点间距", kChild, 8, 46, 40, 10},
      {IDC_DOT_SPACING, ControlKind::Edit, L"", kEdit, 52, 44, 40, 13},
      {0xffff, ControlKind::Static, L"标注颜色", kChild, 8, 64, 40, 10},
      {IDC_COLOUR, ControlKind::ComboBox, L"", kList, 52, 62, 118, 100},
      {IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 98, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 120, 98, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgArchFloorDim::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FONT, m_cmbFont);
  DDX_Control(pDX, IDC_DOT_RADIUS, m_editDotRadius);
  DDX_Control(pDX, IDC_TEXT_HEIGHT, m_editTextHeight);
  DDX_Control(pDX, IDC_DOT_SPACING, m_editDotSpacing);
  DDX_Control(pDX, IDC_COLOUR, m_cmbColour);
}

BOOL CDlgArchFloorDim::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  const CDocData& settings = ArchDocData();
  CString text;
  text.Format(L"%0.2f", settings.m_dFloorDotRadius);
  m_editDotRadius.SetWindowText(text);
  text.Format(L"%0.2f", settings.m_dFloorDotSpacing);
  m_editDotSpacing.SetWindowText(text);
  text.Format(L"%0.2f", settings.m_dFloorTextHeight);
  m_editTextHeight.SetWindowText(text);
  // A colour the list cannot select is first added to its recent colours, and the second SetColor
  // then tries again with that entry present.
  if (!m_cmbColour.SetColor(settings.m_floorLabelColor)) {
    m_cmbColour.AddColorToMRU(settings.m_floorLabelColor);
    m_cmbColour.SetColor(settings.m_floorLabelColor);
  }
  acedSetStatusBarProgressMeter(L"请稍候...", 0, 100);
  m_cmbFont.InitFontList();
  CString font;
  ArxText::Arx_GetTextStyleFontName(kFloorLabelStyle, font);
  font.MakeUpper();
  // The search covers the whole list from its start. Without a match the selection stays as
  // InitFontList left it.
  const int found = m_cmbFont.FindString(-1, font);
  if (found >= 0) m_cmbFont.SetCurSel(found);
  acedRestoreStatusBar();
  CenterWindow();
  return TRUE;
}

void CDlgArchFloorDim::OnOK() {
  CDocData& settings = ArchDocData();
  // Copied to a member because the combo box window is gone once the dialog closes, while the name
  // is still needed.
  m_cmbFont.GetSelectedFont(m_strFontName);
  const double height = m_editTextHeight.GetValue();
  // Zero or a negative height falls back to 4.0, so 0 stores 4.0 and 3.5 stores 3.5. Radius and
  // spacing are stored as read.
  settings.m_dFloorTextHeight = height > 0 ? height : 4.0;
  settings.m_dFloorDotRadius = m_editDotRadius.GetValue();
  settings.m_dFloorDotSpacing = m_editDotSpacing.GetValue();
  m_cmbColour.GetColor(settings.m_floorLabelColor);
  EndDialog(IDOK);
}

LRESULT CDlgArchFloorDim::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void UpdateFloorLabelStyle(const CDlgArchFloorDim& dlg) {
  int scale = 0;
  int unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  // The setting holds the height before scaling; the drawing's unit flag is applied only here.
  SetupTextStyle(kFloorLabelStyle, dlg.m_strFontName, ScaledFloorTextHeight(ArchDocData().m_dFloorTextHeight, unitFlag));
}
