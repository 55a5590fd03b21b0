#pragma once
// CPoltTreeCtrl: the class tree of the class picker. A right press on an item selects it, remembers it and opens
// the menu of what may be done to it; the chosen command goes to the picker.
#include "ui/array.h"
#include "ui/tree_ctrl.h"

class CPoltTreeCtrl : public CTreeCtrl {
 public:
  enum { ID_NEW_CODE = 301, ID_NEW_MAIN = 302, ID_DELETE_CODE = 303 };

  CPoltTreeCtrl();
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // The item of the last right press; null before the first.
  HTREEITEM m_hContextItem = nullptr;
  // The standard main-class letters: their classes and everything beneath them can be chosen, not changed.
  CStringArray m_mainLetters;

 protected:
  void OnRButtonDown(UINT flags, CPoint point);

 private:
  LRESULT OnRButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
