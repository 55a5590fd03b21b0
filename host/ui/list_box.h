#pragma once
// CListBox (single or multiple selection, sorted or not, item data) and
// CCheckListBox. Programmatic selection sends no notification; a user's
// "@select" sends LBN_SELCHANGE when the list box has LBS_NOTIFY.
#include "ui/list_items.h"
#include "ui/wnd.h"

class CListBox : public CWnd {
 public:
  CListBox() { kind_ = ControlKind::ListBox; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetCount() const { return items_.count(); }
  int GetCurSel() const { return cur_; }
  int SetCurSel(int index);
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetText(int index, CString& text) const;
  int GetTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR text) const { return items_.findPrefix(startAfter, text); }
  int FindStringExact(int startAfter, LPCTSTR text) const { return items_.findExact(startAfter, text); }
  int SelectString(int startAfter, LPCTSTR text);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  // Multiple selection.
  int GetSel(int index) const;
  int SetSel(int index, BOOL select = TRUE);
  int GetSelCount() const;
  int GetSelItems(int maxItems, int* items) const;
  int GetTopIndex() const { return top_; }
  int SetTopIndex(int index) { return top_ = index, 0; }

  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void adoptState(CWnd& from) override;
  bool multiple() const { return (style_ & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  korvel_ui::ListItems items_;

 private:
  int cur_ = -1;
  int top_ = 0;
  std::vector<bool> selected_;
};

class CCheckListBox : public CListBox {
 public:
  int GetCheck(int index) const { return items_.valid(index) ? items_.at(index).check : 0; }
  void SetCheck(int index, int check);
  // "@check ID INDEX 0|1" toggles an item's box as a click on it does (CLBN_CHKCHANGE).
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;
};

constexpr UINT CLBN_CHKCHANGE = 40;
