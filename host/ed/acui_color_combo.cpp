/*
 * Finding, selecting and adding a colour first fill the standard entries and then go by colour
 * index alone; GetColor fills nothing, since with no selection it returns false and leaves its
 * argument untouched.
 */
#include "ed/acui_color_combo.h"

int CAcUiTrueColorComboBox::FindItemByColor(const AcCmColor& colour) {
  FillStandardColours();
  return FindItemByColorIndex(colour.colorIndex());
}

void CAcUiTrueColorComboBox::AddColorToMRU(const AcCmColor& colour) {
  FillStandardColours();
  CAcUiColorComboBox::AddColorToMRU(colour.colorIndex());
}

bool CAcUiTrueColorComboBox::SetColor(const AcCmColor& colour) {
  const int item = FindItemByColor(colour);
  if (item < 0) return false;
  SetCurSel(item);
  return true;
}

bool CAcUiTrueColorComboBox::GetColor(AcCmColor& colour) const {
  if (GetCurSel() < 0) return false;
  colour.setColorIndex(static_cast<Adesk::UInt16>(GetCurrentItemColorIndex()));
  return true;
}
