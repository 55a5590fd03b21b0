#pragma once
// CAcUiTrueColorComboBox: the colour list of the CAD host's dialogs, read and
// set as drawing colours. It is the index colour list (the seven standard
// colours, then the recently used ones as "颜色 N"), filled on first use.
#include "db/color.h"
#include "ui/acui_color_combo.h"

class CAcUiTrueColorComboBox : public CAcUiColorComboBox {
 public:
  // Selects the colour's entry; false, with the selection unchanged, when the list lacks it.
  bool SetColor(const AcCmColor& colour);
  // The selected colour; false when nothing is selected.
  bool GetColor(AcCmColor& colour) const;
  // Adds an entry for a colour the list lacks (a no-op for one it has).
  void AddColorToMRU(const AcCmColor& colour);
  // The entry of a colour index, or -1.
  int FindItemByColor(const AcCmColor& colour);
};
