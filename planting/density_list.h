#pragma once
// The density drop-down of the region-planting dialogs: the items "1", "10",
// "20", ... "100", and the first item whose text begins with a density.
#include "ui/combo_box.h"

void FillDensityList(CComboBox& list);
// Selects the first item beginning with the density written as "%d"; nothing when none does.
void SelectDensity(CComboBox& list, int density);
// The density typed in the list: its text read as a whole number (0 for none).
int ReadDensity(const CComboBox& list);

// The region mode and density the lawn and bamboo dialogs share in the module's settings: shown in the two
// drop-downs when a dialog opens, and taken back from them (and stored) on OK.
void ShowRegionChoice(CComboBox& modes, CComboBox& densities, int& mode, int& density);
void TakeRegionChoice(const CComboBox& modes, const CComboBox& densities, int& mode, int& density);
