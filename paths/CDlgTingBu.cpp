/*
 * Sets up the tile-row dialog for stepping stones, which need a gap between the tiles besides
 * their width. It adds a spacing box to the controls of CTileRowDialog and extends the base's
 * binding, checking and storing to cover it. The base versions of OnInitDialog, DoDataExchange and
 * Usable are still called, so the shared boxes keep their common handling.
 */
#include "paths/CDlgTingBu.h"

#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"
#include "ui/ddx.h"

namespace {
constexpr UINT IDD_TINGBU = 235;
constexpr UINT IDC_SPACING = 269;
}  // namespace

CDlgTingBu::CDlgTingBu(CWnd* pParent)
    : CTileRowDialog(IDD_TINGBU, pParent,
                     {L"汀步", L"墩式汀步石1.dwg", L"汀步", L"选择汀步", L"\n指定插入点[建议选汀步的中心点]:",
                      L"汀步样式创建成功!\n%s"}) {
  edgeLines = 1;
}

void CDlgTingBu::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kBox = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD_TINGBU;
  t.caption = L"绘制汀步";
  t.cx = 220;
  t.cy = 100;
  t.controls = {
      {0xffff, ControlKind::Static, L"汀步样式:", kChild, 8, 10, 40, 10},
      {IDC_STYLE, ControlKind::Edit, L"", kChild | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 50, 8, 140, 12},
      {IDC_BROWSE, ControlKind::PushButton, L"...", kButton, 194, 8, 18, 12},
      {0xffff, ControlKind::Static, L"汀步宽:", kChild, 8, 28, 40, 10},
      {IDC_WIDTH, ControlKind::Edit, L"", kBox, 50, 26, 50, 12},
      {0xffff, ControlKind::Static, L"汀步间距:", kChild, 108, 28, 40, 10},
      {IDC_SPACING, ControlKind::Edit, L"", kBox, 150, 26, 50, 12},
      {IDC_EDGE_LINES, ControlKind::CheckBox, L"路边线", kButton | BS_AUTOCHECKBOX, 50, 46, 50, 10},
      {IDC_CREATE_STYLE, ControlKind::PushButton, L"创建样式", kButton, 8, 76, 46, 15},
      {IDOK, ControlKind::PushButton, L"绘线", kButton | BS_DEFPUSHBUTTON, 60, 76, 46, 15},
      {IDC_SELECT_LINE, ControlKind::PushButton, L"选线", kButton, 112, 76, 46, 15},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 166, 76, 46, 15},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgTingBu::DoDataExchange(CDataExchange* pDX) {
  // The base binds the shared controls; just the spacing box, which it does not know, is added
  // here.
  CTileRowDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SPACING, m_editSpacing);
}

BOOL CDlgTingBu::OnInitDialog() {
  CTileRowDialog::OnInitDialog();
  TakeParentIcons(*this);
  CDocData& settings = TarvoSoftData();
  int scale = 0, millimetres = 0;
  GetDrawingScale(scale, millimetres);
  // With the unit flag set, the dialog opens with a width of 1000 and a gap of 150 in place of the
  // stored pair.
  m_editWidth.SetValue(millimetres ? 1000.0 : settings.tingBuWidth);
  m_editSpacing.SetValue(millimetres ? 150.0 : settings.tingBuSpacing);
  settings.tingBuStyle = ShowStyle(settings.tingBuStyle);
  // The edge lines start unchecked each time, whatever was chosen before.
  m_checkEdgeLines.SetCheck(BST_UNCHECKED);
  CenterWindow(GetParent());
  return TRUE;
}

// The gap is checked after the width and before the style.
bool CDlgTingBu::Usable() {
  // The gap is judged only when the width is good. With width 1000 and gap 0 the focus goes to the
  // gap; with both at 0 the test fails and the base class deals with the width first. A negative
  // gap is refused like 0.
  if (m_editWidth.GetValue() >= 1e-7 && m_editSpacing.GetValue() < 1e-7) {
    Refocus(m_editSpacing);
    return false;
  }
  return CTileRowDialog::Usable();
}

void CDlgTingBu::Store() {
  CDocData& settings = TarvoSoftData();
  // The values go in without another check, so Usable has to come before this for the stored gap
  // to be above zero.
  settings.tingBuSpacing = m_editSpacing.GetValue();
  settings.tingBuWidth = m_editWidth.GetValue();
  m_editStyle.GetWindowText(settings.tingBuStyle);
}
