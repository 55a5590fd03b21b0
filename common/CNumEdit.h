#pragma once
// CNumEdit: the edit box of numeric fields. Typed characters are filtered so
// that only a number can be typed; the text is set and read as a double.
// Text set by the program (SetValue, SetWindowText) is not filtered and
// notifies the parent with EN_CHANGE like any edit box.
#include "ui/edit.h"

class CNumEdit : public CEdit {
 public:
  CNumEdit();
  explicit CNumEdit(int integerOnly);

  void SetValue(double value);
  double GetValue() const;

 protected:
  // Passes the character on to the edit box or swallows it.
  virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  // Whether the filter lets `ch` through, for the current text and caret.
  bool Accepts(wchar_t ch) const;

  int m_bIntegerOnly = 0;

 private:
  LRESULT OnCharMessage(WPARAM wParam, LPARAM lParam);
};
