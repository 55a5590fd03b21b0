#pragma once
// CFontCombo: the combo in which the user picks a text style's font. It lists
// the fonts the system knows, sorted by name, with the last chosen (at most
// six) in a recent section at the top; while the list is dropped down, a tip
// shows the highlighted font's name. The fonts are the SHX shape fonts in the
// install folder's "Fonts" folder: the host draws texts with one metric and
// has no screen or printer fonts to offer.
#include <map>
#include <memory>
#include <string>

#include "common/CFontObj.h"
#include "common/CTipWnd.h"
#include "ui/combo_box.h"

class CFontCombo : public CComboBox {
 public:
  CFontCombo();
  ~CFontCombo() override;

  // Fills the list and starts the tip timer; a dialog calls it after binding the combo.
  void InitFontList();
  // 1 after listing the fonts.
  int EnumerateFonts();
  void AddFont(const CString& name, int type);
  void AddToRecentFonts(const CString& name);
  // Restores the text the combo had at focus when the typed text names no item.
  void ValidateText();
  void GetSelectedFont(CString& name) const;
  const CTipWnd& Tip() const { return m_tip; }
  // The font object of a listed name; null for a name not listed.
  const CFontObj* Font(const CString& name) const;

 protected:
  void OnTimer(UINT_PTR id) override;

 private:
  void onSetFocus();
  void onCloseUp();

  CTipWnd m_tip;
  CString m_strFocusText;
  std::map<std::wstring, std::unique_ptr<CFontObj>> m_fonts;
};
