/*
 * Collects how a flower region is given, a density and a list of colours. Mode and density travel
 * from the TarvoSoftData record into the controls and back on OK, while the colour list restarts
 * with one white entry at each opening. Colours live in the list box as text with an index after a
 * blank; OnAddColor writes that form and OnOK parses it into colours through FlowerColourOfEntry,
 * so a change to the entry format must reach both ends.
 */
#include "planting/CDlgFlower.h"

#include <cwchar>

#include "common/dialog_frame.h"
#include "planting/AsdkDataManager.h"
#include "planting/density_list.h"
#include "planting/resource.h"
#include "ui/ddx.h"

bool FlowerColourOfEntry(const CString& entry, int& colour) {
  const int blank = entry.Find(L' ');
  if (blank < 0) return false;
  // For "白色 7" the blank is at 2, so "7" is parsed and gives 7. Text after the blank that does not
  // start with a number gives 0, and the entry still counts as valid.
  colour = static_cast<int>(std::wcstol(entry.Mid(blank + 1).GetString(), nullptr, 10));
  return true;
}

CDlgFlower::CDlgFlower(CWnd* pParent) : CAcUiDialog(IDD_FLOWER, pParent) {
  MapCommand(IDC_FLOWER_ADD, &CDlgFlower::OnAddColor);
  MapCommand(IDC_FLOWER_REMOVE, &CDlgFlower::OnRemoveColor);
  MapMessage(WM_LBUTTONDOWN, &CDlgFlower::OnLButtonDownMessage);
}

void CDlgFlower::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  DialogTemplate t;
  t.id = IDD_FLOWER;
  t.caption = L"绘制花";
  t.cx = 190;
  t.cy = 132;
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"绘制方式", kChild | BS_GROUPBOX, 7, 4, 84, 30},
      {IDC_FLOWER_MODE, ControlKind::ComboBox, L"", kDropList, 14, 15, 70, 60, {L"点取", L"选择", L"绘制"}},
      {0xffff, ControlKind::GroupBox, L"花密度", kChild | BS_GROUPBOX, 99, 4, 84, 30},
      {IDC_FLOWER_DENSITY, ControlKind::ComboBox, L"", kDropList, 106, 15, 70, 80},
      {0xffff, ControlKind::Static, L"花颜色:", kChild, 7, 42, 30, 8},
      {IDC_FLOWER_COLOR, ControlKind::ComboBox, L"", kDropList | CBS_OWNERDRAWFIXED, 40, 40, 80, 80},
      {IDC_FLOWER_ADD, ControlKind::PushButton, L"添加", kChild | WS_TABSTOP, 128, 40, 55, 14},
      {IDC_FLOWER_LIST, ControlKind::ListBox, L"", kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 7, 58,
       113, 50},
      {IDC_FLOWER_REMOVE, ControlKind::PushButton, L"移去", kChild | WS_TABSTOP, 128, 58, 55, 14},
      {IDOK, ControlKind::PushButton, L"绘制", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 113, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 100, 113, 50, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgFlower::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FLOWER_LIST, m_colorList);
  DDX_Control(pDX, IDC_FLOWER_MODE, m_modeList);
  DDX_Control(pDX, IDC_FLOWER_DENSITY, m_densityList);
  DDX_Control(pDX, IDC_FLOWER_COLOR, m_colorBox);
}

LRESULT CDlgFlower::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgFlower::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  FillDensityList(m_densityList);
  const CDocData& data = TarvoSoftData();
  mode = data.flowerRegionMode;
  // Modes are positions in the template's list, 0 点取, 1 选择, 2 绘制, so reordering those texts would
  // change the meaning of stored values.
  m_modeList.SetCurSel(mode);
  density = data.flowerDensity;
  SelectDensity(m_densityList, density);
  int red = m_colorBox.FindItemByColorIndex(1);
  // Red, index 1, is preselected; if the box has no such item, one is added first and its position
  // used.
  if (red < 0) red = m_colorBox.AddColorToMRU(1);
  m_colorBox.SetCurSel(red);
  m_colorList.ResetContent();
  m_colorList.AddString(L"白色 7");
  CenterWindow();
  return TRUE;
}

void CDlgFlower::OnAddColor() {
  CString text;
  if (m_colorBox.GetCurSel() >= 0) m_colorBox.GetLBText(m_colorBox.GetCurSel(), text);
  text.Trim();
  // FlowerColourOfEntry needs a blank before the number, so a label without one gets its index
  // appended: a one-word label for index 3 ends in " 3". Trimming first keeps an outer blank from
  // passing for that separator.
  if (text.Find(L' ') < 0) {
    CString index;
    index.Format(L" %d", m_colorBox.GetCurrentItemColorIndex());
    text += index;
  }
  m_colorList.SetCurSel(m_colorList.AddString(text));
}

void CDlgFlower::OnRemoveColor() {
  const int selected = m_colorList.GetCurSel();
  if (selected < 0) return;
  m_colorList.DeleteString(static_cast<UINT>(selected));
  const int count = m_colorList.GetCount();
  // The selection stays on the same row or moves to the new last one: removing row 2 of three
  // leaves a count of 2 and selects row 1.
  if (count > 0) m_colorList.SetCurSel(selected < count ? selected : count - 1);
}

void CDlgFlower::OnOK() {
  mode = m_modeList.GetCurSel();
  density = ReadDensity(m_densityList);
  CDocData& data = TarvoSoftData();
  data.flowerRegionMode = mode;
  data.flowerDensity = density;
  colours.removeAll();
  for (int item = 0; item < m_colorList.GetCount(); ++item) {
    CString entry;
    m_colorList.GetText(item, entry);
    int colour = 0;
    if (FlowerColourOfEntry(entry, colour)) colours.append(colour);
  }
  EndDialog(IDOK);
}
