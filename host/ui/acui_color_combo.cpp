#include "ui/acui_color_combo.h"

namespace {

constexpr const wchar_t* kStandardNames[] = {L"红", L"黄", L"绿", L"青", L"蓝", L"洋红", L"白"};

}  // namespace

void CAcUiColorComboBox::adoptState(CWnd& from) {
  CComboBox::adoptState(from);
  FillStandardColours();
}

void CAcUiColorComboBox::FillStandardColours() {
  if (GetCount() > 0) return;
  // Straight to the list: a box being bound to its template control has no window yet to send messages to.
  for (int index = 1; index <= 7; ++index) {
    const LRESULT item = DefWindowProc(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kStandardNames[index - 1]));
    DefWindowProc(CB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(index));
  }
}

int CAcUiColorComboBox::FindItemByColorIndex(int colorIndex) const {
  for (int item = 0; item < GetCount(); ++item)
    if (static_cast<int>(GetItemData(item)) == colorIndex) return item;
  return -1;
}

int CAcUiColorComboBox::AddColorToMRU(int colorIndex) {
  const int found = FindItemByColorIndex(colorIndex);
  if (found >= 0) return found;
  CString text;
  text.Format(L"颜色 %d", colorIndex);
  const int item = AddString(text);
  SetItemData(item, static_cast<DWORD_PTR>(colorIndex));
  return item;
}

int CAcUiColorComboBox::GetCurrentItemColorIndex() const {
  const int item = GetCurSel();
  return item < 0 ? 7 : static_cast<int>(GetItemData(item));
}
