#include "ed/acui_color_combo.h"

namespace {

constexpr const wchar_t* kStandardNames[] = {L"红", L"黄", L"绿", L"青", L"蓝", L"洋红", L"白"};

}  // namespace

void CAcUiTrueColorComboBox::FillStandardColours() {
  if (GetCount() > 0) return;
  for (int i = 0; i < 7; ++i) SetItemData(AddString(kStandardNames[i]), static_cast<DWORD_PTR>(i + 1));
}

int CAcUiTrueColorComboBox::FindItemByColor(const AcCmColor& colour) {
  FillStandardColours();
  for (int i = 0; i < GetCount(); ++i)
    if (GetItemData(i) == colour.colorIndex()) return i;
  return -1;
}

void CAcUiTrueColorComboBox::AddColorToMRU(const AcCmColor& colour) {
  if (FindItemByColor(colour) >= 0) return;
  CString name;
  name.Format(L"颜色 %d", static_cast<int>(colour.colorIndex()));
  SetItemData(AddString(name), colour.colorIndex());
}

bool CAcUiTrueColorComboBox::SetColor(const AcCmColor& colour) {
  const int item = FindItemByColor(colour);
  if (item < 0) return false;
  SetCurSel(item);
  return true;
}

bool CAcUiTrueColorComboBox::GetColor(AcCmColor& colour) const {
  if (GetCurSel() < 0) return false;
  colour.setColorIndex(static_cast<Adesk::UInt16>(GetItemData(GetCurSel())));
  return true;
}
