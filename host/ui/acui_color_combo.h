#pragma once
// CAcUiColorComboBox: the drop-down of colours by index. It lists the seven
// standard colours by name, then any colour added to its recently used ones
// as "颜色 N"; each item's data is its colour index.
#include "ui/combo_box.h"

class CAcUiColorComboBox : public CComboBox {
 public:
  CAcUiColorComboBox() = default;

  // The item of that colour index; -1 when the box has none.
  int FindItemByColorIndex(int colorIndex) const;
  // Adds the colour (as "颜色 N") when the box has no item of it; its item.
  int AddColorToMRU(int colorIndex);
  // The colour index of the selected item; 7 when none is selected.
  int GetCurrentItemColorIndex() const;

 protected:
  // Bound to its template control, the box lists the standard colours.
  void adoptState(CWnd& from) override;
  // Puts the seven standard colours in when the list is empty.
  void FillStandardColours();
};
