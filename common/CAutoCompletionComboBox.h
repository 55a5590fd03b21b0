#pragma once
// CAutoCompletionComboBox: an editable combo box that, while the user types,
// drops its list down and selects the item that contains the typed text
// earliest, without changing what the user typed. The combo consumes the
// change of its edit part, so its owner hears no edit change from it.
#include "ui/combo_box.h"

class CAutoCompletionComboBox : public CComboBox {
 public:
  CAutoCompletionComboBox();

  virtual void HandleCompletion();

  // The item whose text holds `typed` at the smallest position (case-sensitive;
  // the earlier item on a tie); -1 when no item holds it.
  int FindBestItem(const CString& typed) const;
};
