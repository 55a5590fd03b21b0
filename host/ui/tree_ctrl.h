#pragma once
// CTreeCtrl: items with texts, images, item data and expansion, walked by
// child, sibling and parent. Selecting (programmatically or by "@tree ID
// PATH") sends TVN_SELCHANGING (a non-zero answer keeps the old selection)
// and TVN_SELCHANGED, as the desktop control does; a user's pick also sends
// NM_CLICK first and expands the item's ancestors with TVN_ITEMEXPANDING and
// TVN_ITEMEXPANDED. "@dblclick ID PATH" picks the item, sends NM_DBLCLK
// and then expands or collapses it; "@rclick ID PATH" presses the right
// button on the item's label (WM_RBUTTONDOWN to the tree, no selection).
// Hit tests follow a fixed layout: rows of 16 pixels, 19
// pixels of indent per level, a 16-pixel image when the tree has an image
// list, labels 7 pixels per character (14 for CJK and full-width ones).
#include <memory>
#include <string_view>
#include <vector>

#include "ui/common_controls.h"
#include "ui/wnd.h"

struct KorvelTreeItem;
using HTREEITEM = KorvelTreeItem*;
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFD));

constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL;
constexpr UINT TVHT_BELOW = 0x0200;
constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr int TVSIL_NORMAL = 0;

struct TVITEM {
  UINT mask = 0;
  HTREEITEM hItem = nullptr;
  UINT state = 0;
  UINT stateMask = 0;
  LPWSTR pszText = nullptr;
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};

struct NMTREEVIEW {
  NMHDR hdr;
  UINT action = 0;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;

class CTreeCtrl : public CWnd {
 public:
  CTreeCtrl();
  ~CTreeCtrl() override;
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                       HTREEITEM after = TVI_LAST);
  HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                       LPARAM data, HTREEITEM parent, HTREEITEM after);
  // Deletes the item and its descendants, sending TVN_DELETEITEM for each.
  BOOL DeleteItem(HTREEITEM item);
  BOOL DeleteAllItems();

  CString GetItemText(HTREEITEM item) const;
  BOOL SetItemText(HTREEITEM item, LPCTSTR text);
  DWORD_PTR GetItemData(HTREEITEM item) const;
  BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
  BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
  BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
  UINT GetItemState(HTREEITEM item, UINT stateMask) const;
  BOOL SetItemState(HTREEITEM item, UINT state, UINT stateMask);
  BOOL GetItem(TVITEM* item) const;
  BOOL ItemHasChildren(HTREEITEM item) const;
  UINT GetCount() const;

  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM item) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
  HTREEITEM GetParentItem(HTREEITEM item) const;
  HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
  HTREEITEM GetSelectedItem() const { return selected_; }
  HTREEITEM GetCaretItem() const { return selected_; }
  HTREEITEM GetFirstVisibleItem() const { return GetRootItem(); }
  HTREEITEM GetNextVisibleItem(HTREEITEM item) const;

  BOOL SelectItem(HTREEITEM item);
  BOOL Select(HTREEITEM item, UINT code);
  // Programmatic: no notification, as on the desktop.
  BOOL Expand(HTREEITEM item, UINT code);
  BOOL EnsureVisible(HTREEITEM item);
  BOOL SortChildren(HTREEITEM item);
  HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
  BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
  CImageList* SetImageList(CImageList* images, int kind);
  CImageList* GetImageList(int kind) const { return kind == TVSIL_NORMAL ? images_ : nullptr; }

  // The item reached by a path of item texts separated by "/" or "\\"; an
  // item whose text holds a separator is reached by its whole text.
  HTREEITEM korvelFindPath(const std::wstring& path) const;
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  void adoptState(CWnd& from) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;

 private:
  using Children = std::vector<std::unique_ptr<KorvelTreeItem>>;
  Children& childrenOf(HTREEITEM parent);
  const Children& childrenOf(HTREEITEM parent) const;
  bool valid(HTREEITEM item) const;
  bool select(HTREEITEM item, UINT action);
  void fillItem(HTREEITEM item, TVITEM& out) const;
  void deleteChildren(Children& children);
  // Deletes the item's children, then tells the parent the item goes (the
  // caller takes it out of its parent's list).
  void deleteSubtree(HTREEITEM item);
  int rowOf(HTREEITEM item) const;
  int levelOf(HTREEITEM item) const;
  // Expands (TVE_EXPAND) or collapses (TVE_COLLAPSE) the item as the user
  // does: the parent hears TVN_ITEMEXPANDING, may refuse, then TVN_ITEMEXPANDED.
  void expandByUser(HTREEITEM item, UINT action = TVE_EXPAND);
  HTREEITEM findBelow(HTREEITEM at, std::wstring_view rest) const;

  std::unique_ptr<KorvelTreeItem> root_;
  HTREEITEM selected_ = nullptr;
  CImageList* images_ = nullptr;
};
