#pragma once
// CEdit: an edit box. Setting its text (SetWindowText or WM_SETTEXT) sends
// EN_UPDATE and EN_CHANGE to the parent, as on the desktop. Typed characters
// arrive as WM_CHAR, so a derived edit can filter them; the user's "@set"
// selects the whole text and types the new one character by character.
#include "ui/wnd.h"

class CEdit : public CWnd {
 public:
  CEdit() { kind_ = ControlKind::Edit; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  DWORD GetSel() const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  void Clear() { ReplaceSel(L""); }
  void SetLimitText(UINT maxChars) { limit_ = maxChars; }
  void LimitText(int maxChars = 0) { limit_ = static_cast<UINT>(maxChars); }
  UINT GetLimitText() const { return limit_; }
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  int GetLineCount() const;
  BOOL GetModify() const { return modified_; }
  void SetModify(BOOL modified = TRUE) { modified_ = modified; }

  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;
  // Types `text` as a user would: select all, then one WM_CHAR per character.
  void korvelType(const std::wstring& text);

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void adoptState(CWnd& from) override;

 private:
  void replaceSelection(const std::wstring& text);
  void changed();
  int selStart_ = 0;
  int selEnd_ = 0;
  UINT limit_ = 0;
  BOOL modified_ = FALSE;
};
