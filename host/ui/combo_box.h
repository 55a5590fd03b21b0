#pragma once
// CComboBox: drop-down list, editable drop-down or simple combo, sorted or
// not, with item data. Programmatic selection sends no notification (as on
// the desktop); a user's "@select" sends CBN_DROPDOWN, CBN_SELCHANGE,
// CBN_SELENDOK and CBN_CLOSEUP, and typing into the edit part ("@set" on an
// editable combo) sends CBN_EDITUPDATE and CBN_EDITCHANGE.
#include "ui/list_items.h"
#include "ui/wnd.h"

class CComboBox : public CWnd {
 public:
  CComboBox() { kind_ = ControlKind::ComboBox; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetCount() const { return items_.count(); }
  int GetCurSel() const { return cur_; }
  int SetCurSel(int index);
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetLBText(int index, CString& text) const;
  int GetLBText(int index, LPTSTR buffer) const;
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR text) const { return items_.findPrefix(startAfter, text); }
  int FindStringExact(int startAfter, LPCTSTR text) const { return items_.findExact(startAfter, text); }
  int SelectString(int startAfter, LPCTSTR text);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  BOOL LimitText(int maxChars) { return limit_ = maxChars, TRUE; }
  BOOL SetEditSel(int, int) { return TRUE; }
  void ShowDropDown(BOOL show = TRUE) { dropped_ = show; }
  BOOL GetDroppedState() const { return dropped_; }
  int SetDroppedWidth(UINT width) { return droppedWidth_ = static_cast<int>(width); }
  int GetDroppedWidth() const { return droppedWidth_; }
  bool isDropList() const { return (style_ & 0x3) == CBS_DROPDOWNLIST; }

  // A user choosing item `index` from the list.
  void korvelChoose(int index);
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void adoptState(CWnd& from) override;

 private:
  void showSelection();
  korvel_ui::ListItems items_;
  int cur_ = -1;
  int limit_ = 0;
  BOOL dropped_ = FALSE;
  int droppedWidth_ = 0;
};

// The index named by an "@select" argument: a number, else the item with that text.
int korvelItemIndex(const std::wstring& arg, int count, const std::function<int(const CString&)>& findExact);
