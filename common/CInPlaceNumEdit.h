#pragma once
// CInPlaceNumEdit: the numeric editor a grid opens over a cell whose edit
// type is 1 (decimals) or 2 (integers). It filters typed characters as
// CNumEdit does, widens itself up to the grid's right edge as the text grows,
// and ends when it loses the focus: it reports its text and the key that
// ended it to the grid (GVN_ENDLABELEDIT) and closes itself.
#include "common/CNumEdit.h"

class CInPlaceNumEdit : public CNumEdit {
 public:
  // Keys the editor reacts to, as the desktop numbers them.
  enum : UINT { kKeyUp = 0x0101, kTab = 9, kEnter = 13, kEscape = 27, kPageUp = 33, kPageDown = 34, kLeft = 37, kDown = 40 };

  CInPlaceNumEdit(CWnd* grid, CRect& rect, DWORD style, UINT id, int row, int col, CString text, UINT firstChar,
                  BOOL integerOnly);
  void EndEdit();
  UINT LastKey() const { return m_nLastKey; }

 protected:
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKillFocus(CWnd* newWnd) override;
  void PostNcDestroy() override { delete this; }

 private:
  LRESULT OnKeyDown(WPARAM key, LPARAM);
  LRESULT OnKeyUp(WPARAM key, LPARAM);
  void endWith(UINT key);
  void widenToText();

  int m_nRow;
  int m_nColumn;
  CString m_sInitText;
  UINT m_nLastKey = 0;
  BOOL m_bExitOnArrows;
  bool m_ended = false;
};
