#pragma once
// CListCtrl in report view: columns, items with sub-item texts, item data,
// selection and label editing. Selection changes (programmatic or by
// "@select ID INDEX|TEXT") send LVN_ITEMCHANGING and LVN_ITEMCHANGED as the
// desktop control does. "@cell ID ROW 0 TEXT" edits a label: LVN_BEGINLABELEDIT
// (non-zero answer refuses), then LVN_ENDLABELEDIT with the text, which the
// label takes when the parent answers non-zero.
#include <utility>
#include <vector>

#include "ui/common_controls.h"
#include "ui/list.h"
#include "ui/wnd.h"

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_FOCUSED = 0x0001;
constexpr int LVNI_SELECTED = 0x0002;
constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;
constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;
constexpr DWORD LVS_EX_CHECKBOXES = 0x00000004;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;

struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  LPWSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  LPARAM lParam = 0;
};

struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};

class CListCtrl : public CWnd {
 public:
  CListCtrl() { kind_ = ControlKind::ListView; }
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int InsertColumn(int index, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  BOOL DeleteColumn(int index);
  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  int GetColumnWidth(int index) const;
  BOOL SetColumnWidth(int index, int width);
  CString GetColumnHeading(int index) const;

  int InsertItem(int index, LPCTSTR text);
  int InsertItem(int index, LPCTSTR text, int image);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const { return static_cast<int>(items_.size()); }
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  int GetNextItem(int start, int flags) const;
  int GetSelectedCount() const;
  int GetSelectionMark() const { return mark_; }
  int SetSelectionMark(int index) { return std::exchange(mark_, index); }
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
  DWORD SetExtendedStyle(DWORD style) { return std::exchange(extendedStyle_, style); }
  DWORD GetExtendedStyle() const { return extendedStyle_; }
  BOOL EnsureVisible(int, BOOL) { return TRUE; }
  CImageList* SetImageList(CImageList* images, int kind);
  int FindItemText(const CString& text) const;
  // Starts editing a label as a user's double-click does; false when refused.
  bool korvelEditLabel(int item, const CString& text);
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  void adoptState(CWnd& from) override;

 private:
  struct Column {
    CString heading;
    int format = LVCFMT_LEFT;
    int width = 60;
  };
  struct Item {
    std::vector<CString> texts;
    DWORD_PTR data = 0;
    UINT state = 0;
    int image = 0;
    BOOL checked = FALSE;
  };
  bool valid(int item) const { return item >= 0 && item < GetItemCount(); }
  bool changeState(int item, UINT state, UINT mask);

  std::vector<Column> columns_;
  std::vector<Item> items_;
  int mark_ = -1;
  DWORD extendedStyle_ = 0;
  CImageList* images_[2] = {nullptr, nullptr};
};
