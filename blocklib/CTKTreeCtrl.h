#pragma once
// CTKTreeCtrl: the library tree of the browser. A right press on an item
// selects it (unless it hit the item's expand button), remembers it and
// opens the context menu of its kind; the chosen command goes to the browser.
#include "ui/tree_ctrl.h"

class CTKTreeCtrl : public CTreeCtrl {
 public:
  CTKTreeCtrl();
  // The item of the last right press; null before the first.
  HTREEITEM m_hRightClicked = nullptr;

 protected:
  void OnRButtonDown(UINT flags, CPoint point);

 private:
  LRESULT OnRButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
