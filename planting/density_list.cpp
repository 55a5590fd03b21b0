/*
 * Carries a region mode and a density between two drop-downs, the caller's variables and the
 * settings that TarvoSoftData returns. Showing fills the density list first, since a density can
 * only be selected among items already there.
 */
#include "planting/density_list.h"

#include "planting/AsdkDataManager.h"

#include <cwchar>

void FillDensityList(CComboBox& list) {
  static constexpr const wchar_t* kItems[] = {L"1", L"10", L"20", L"30", L"40", L"50",
                                              L"60", L"70", L"80", L"90", L"100"};
  for (const wchar_t* item : kItems) list.AddString(item);
}

void SelectDensity(CComboBox& list, int density) {
  CString text;
  text.Format(L"%d", density);
  // The search is by prefix from the top: 5 selects "50", and 10 finds "10" before "100". For 25
  // nothing matches and the selection stays as it was.
  const int item = list.FindString(-1, text);
  if (item >= 0) list.SetCurSel(item);
}

int ReadDensity(const CComboBox& list) {
  CString text;
  // With nothing selected the text stays empty, which wcstol reads as 0.
  if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), text);
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

void ShowRegionChoice(CComboBox& modes, CComboBox& densities, int& mode, int& density) {
  FillDensityList(densities);
  const CDocData& data = TarvoSoftData();
  mode = data.lawnRegionMode;
  modes.SetCurSel(mode);
  density = data.lawnDensity;
  SelectDensity(densities, density);
}

void TakeRegionChoice(const CComboBox& modes, const CComboBox& densities, int& mode, int& density) {
  mode = modes.GetCurSel();
  density = ReadDensity(densities);
  CDocData& data = TarvoSoftData();
  data.lawnRegionMode = mode;
  data.lawnDensity = density;
}
