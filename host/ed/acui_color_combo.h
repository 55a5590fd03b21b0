#pragma once
// CAcUiTrueColorComboBox: the colour list of the CAD host's dialogs. It lists the seven standard colours
// ("红" to "白", colour indices 1 to 7) and, after them, the other colours the dialog added as recently
// used ("颜色 N"). Each entry's item data is its colour index.
#include "db/color.h"
#include "ui/combo_box.h"

class CAcUiTrueColorComboBox : public CComboBox {
 public:
  // Selects the colour's entry; false, with the selection unchanged, when the list lacks it.
  bool SetColor(const AcCmColor& colour);
  // The selected colour; false when nothing is selected.
  bool GetColor(AcCmColor& colour) const;
  // Adds an entry for a colour the list lacks (a no-op for one it has).
  void AddColorToMRU(const AcCmColor& colour);
  // The entry of a colour index, or -1.
  int FindItemByColor(const AcCmColor& colour);

 private:
  // Puts the standard colours in when the list is empty.
  void FillStandardColours();
};
