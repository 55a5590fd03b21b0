/*
 * Sets up the tile-row dialog for gravel paths: it supplies the texts, the layout and the link to
 * the gravel fields of the settings record. Most of the behaviour sits in CTileRowDialog, which it
 * reaches through the shared control ids and the Store override.
 */
#include "paths/CDlgStone.h"

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"

namespace {
constexpr UINT IDD_STONE = 238;
}  // namespace

CDlgStone::CDlgStone(CWnd* pParent)
    : CTileRowDialog(IDD_STONE, pParent,
                     {L"碎石路", L"卵石路1.dwg", L"碎石路", L"选择碎石路", L"\n指定插入点[建议选碎石路的中心点]:",
                      L"碎石路样式创建成功!\n%s"}) {}

void CDlgStone::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD_STONE;
  t.caption = L"绘制碎石路";
  t.cx = 220;
  t.cy = 84;
  t.controls = {
      {0xffff, ControlKind::Static, L"碎石样式:", kChild, 8, 10, 40, 10},
      {IDC_STYLE, ControlKind::Edit, L"", kChild | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 50, 8, 140, 12},
      {IDC_BROWSE, ControlKind::PushButton, L"...", kButton, 194, 8, 18, 12},
      {0xffff, ControlKind::Static, L"碎石宽:", kChild, 8, 28, 40, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 50, 26, 60, 12},
      {IDC_EDGE_LINES, ControlKind::CheckBox, L"路边线", kButton | BS_AUTOCHECKBOX, 120, 28, 50, 10},
      {IDC_CREATE_STYLE, ControlKind::PushButton, L"创建样式", kButton, 8, 60, 46, 15},
      {IDOK, ControlKind::PushButton, L"绘线", kButton | BS_DEFPUSHBUTTON, 60, 60, 46, 15},
      {IDC_SELECT_LINE, ControlKind::PushButton, L"选线", kButton, 112, 60, 46, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 166, 60, 46, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

BOOL CDlgStone::OnInitDialog() {
  CTileRowDialog::OnInitDialog();
  TakeParentIcons(*this);
  CDocData& settings = TarvoSoftData();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  m_editWidth.SetValue(millimetres ? 5000.0 : settings.gravelRoadWidth);
  // ShowStyle returns the style text to keep, which replaces the stored one as soon as the dialog
  // opens.
  settings.gravelRoadStyle = ShowStyle(settings.gravelRoadStyle);
  m_checkEdgeLines.SetCheck(BST_CHECKED);
  CenterWindow(GetParent());
  return TRUE;
}

void CDlgStone::Store() {
  CDocData& settings = TarvoSoftData();
  // The width is stored exactly as the box gives it; no sign or range is checked here.
  settings.gravelRoadWidth = m_editWidth.GetValue();
  m_editStyle.GetWindowText(settings.gravelRoadStyle);
}
