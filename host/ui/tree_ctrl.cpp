/*
 * Keeps a tree of items in memory and behaves as the desktop tree control does towards its parent
 * window, without drawing. Nodes hang below a hidden root that the lookups do not hand out, and a
 * handle is simply a node's address, checked by valid() before use. Rows and rectangles are not
 * stored: they are worked out by walking the expanded items from the top, so hit tests follow
 * every change of expansion. Scripted user actions find an item by its path, open its ancestors
 * and then go through the same selection code as SelectItem, with notifications the parent can
 * refuse.
 */
#include "ui/tree_ctrl.h"

#include <algorithm>
#include <functional>

#include "ui/dialog.h"
#include "win/paths.h"

// A node owns its children and points back to its parent without owning it. Top-level items have
// the hidden root as parent, and only that root has a null parent, which is where upward walks
// end. Nodes stay at one heap address while the vectors grow or are sorted, so handles last until
// the item is deleted.
struct KorvelTreeItem {
  CString text;
  int image = 0;
  int selectedImage = 0;
  UINT state = 0;
  DWORD_PTR data = 0;
  KorvelTreeItem* parent = nullptr;
  std::vector<std::unique_ptr<KorvelTreeItem>> children;
};

namespace {

constexpr int kRowHeight = 16;
constexpr int kIndent = 19;
constexpr int kImageWidth = 16;

// Estimates the width from character counts alone: "树A" gives 14 + 7 + 4 = 25 pixels, the last 4
// being a fixed margin.
int labelWidth(const CString& text) {
  int width = 0;
  for (int i = 0; i < text.GetLength(); ++i) width += text[i] >= 0x2E80 ? 14 : 7;
  return width + 4;
}

}  // namespace

CTreeCtrl::CTreeCtrl() : root_(std::make_unique<KorvelTreeItem>()) { kind_ = ControlKind::TreeView; }
// Defined here because the header only declares KorvelTreeItem, and destroying root_ needs the
// complete type.
CTreeCtrl::~CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysTreeView32", L"", style, rect, parent, id);
}

void CTreeCtrl::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* t = dynamic_cast<CTreeCtrl*>(&from)) {
    // Swapping the roots hands over the nodes themselves, so handles taken from the other tree
    // stay good in this one, and the other still has a root to work with. The selection moves
    // along with the nodes; the image list pointer is shared.
    std::swap(root_, t->root_);
    selected_ = std::exchange(t->selected_, nullptr);
    images_ = t->images_;
  }
}

// Climbs from the item to see whether it ends at this tree's root, so a node of another tree is
// refused. The climb reads item->parent: the handle must be null or a live node, and callers that
// accept TVI_ROOT compare against it before calling this.
bool CTreeCtrl::valid(HTREEITEM item) const {
  if (!item || item == root_.get()) return false;
  for (const KorvelTreeItem* p = item; p; p = p->parent) {
    if (p == root_.get()) return true;
  }
  return false;
}

// Both null and TVI_ROOT mean the top level. Any other handle must already have been checked.
CTreeCtrl::Children& CTreeCtrl::childrenOf(HTREEITEM parent) {
  return (parent == TVI_ROOT || !parent ? root_.get() : parent)->children;
}

const CTreeCtrl::Children& CTreeCtrl::childrenOf(HTREEITEM parent) const {
  return (parent == TVI_ROOT || !parent ? root_.get() : parent)->children;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

// The other two overloads end here. Fields whose bit is missing from mask get defaults, and a
// missing selected image falls back to the plain one. An invalid parent gives null and inserts
// nothing.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM after) {
  if (parent != TVI_ROOT && parent && !valid(parent)) return nullptr;
  KorvelTreeItem* owner = parent == TVI_ROOT || !parent ? root_.get() : parent;
  auto item = std::make_unique<KorvelTreeItem>();
  item->text = (mask & TVIF_TEXT) && text ? text : L"";
  item->image = mask & TVIF_IMAGE ? image : 0;
  item->selectedImage = mask & TVIF_SELECTEDIMAGE ? selectedImage : item->image;
  item->state = mask & TVIF_STATE ? state & stateMask : 0;
  item->data = mask & TVIF_PARAM ? static_cast<DWORD_PTR>(data) : 0;
  item->parent = owner;
  auto& siblings = owner->children;
  auto at = siblings.end();
  if (after == TVI_FIRST) {
    at = siblings.begin();
  } else if (after == TVI_SORT) {
    // Goes before the first sibling with a greater text, ignoring case, so equal texts keep their
    // order of insertion. Putting "b" among "A" and "C" stops at "C". The result is sorted only if
    // the siblings already were.
    at = std::find_if(siblings.begin(), siblings.end(),
                      [&](const auto& s) { return s->text.CompareNoCase(item->text) > 0; });
  } else if (after != TVI_LAST) {
    // after is only compared by address; if it is not among these siblings, the item goes to the
    // end.
    auto prev = std::find_if(siblings.begin(), siblings.end(), [&](const auto& s) { return s.get() == after; });
    if (prev != siblings.end()) at = prev + 1;
  }
  // Taken before the move, which leaves item empty.
  HTREEITEM handle = item.get();
  siblings.insert(at, std::move(item));
  Invalidate();
  return handle;
}

void CTreeCtrl::deleteChildren(Children& children) {
  // Works from the last child to the first, and removes each node only after its notification,
  // since that carries a pointer to the node's text.
  while (!children.empty()) {
    deleteSubtree(children.back().get());
    children.pop_back();
  }
}

// Children go first, so deleting A with children B and C reports C, B, A, and A is reported as
// having no children. The selection is cleared after the notification, which still shows the item
// as selected; no selection change is sent.
void CTreeCtrl::deleteSubtree(HTREEITEM item) {
  deleteChildren(item->children);
  NMTREEVIEW nm{};
  nm.hdr.code = TVN_DELETEITEM;
  fillItem(item, nm.itemOld);
  NotifyParent(nm.hdr);
  if (selected_ == item) selected_ = nullptr;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (item == TVI_ROOT) return DeleteAllItems();
  if (!valid(item)) return FALSE;
  deleteSubtree(item);
  // This frees the node, so it has to come after deleteSubtree, and the handle is dead from here
  // on.
  std::erase_if(item->parent->children, [item](const auto& c) { return c.get() == item; });
  Invalidate();
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  deleteChildren(root_->children);
  selected_ = nullptr;
  Invalidate();
  return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const { return valid(item) ? item->text : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  if (!valid(item)) return FALSE;
  item->text = text;
  Invalidate();
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const { return valid(item) ? item->data : 0; }

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (!valid(item)) return FALSE;
  item->data = data;
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  if (!valid(item)) return FALSE;
  image = item->image, selectedImage = item->selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  if (!valid(item)) return FALSE;
  item->image = image, item->selectedImage = selectedImage;
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const {
  if (!valid(item)) return 0;
  // The selected bit is added on reading, from selected_, so moving the selection needs no update
  // of either item's state.
  return (item->state | (item == selected_ ? TVIS_SELECTED : 0)) & stateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask) {
  if (!valid(item)) return FALSE;
  // Only bits in stateMask change: an expanded item (0x20) given TVIS_BOLD with mask TVIS_BOLD
  // becomes 0x30.
  item->state = (item->state & ~stateMask) | (state & stateMask);
  return TRUE;
}

void CTreeCtrl::fillItem(HTREEITEM item, TVITEM& out) const {
  out.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
  out.hItem = item;
  // A null item stands for "no selection" in the select() notifications; the remaining fields keep
  // what they had.
  if (!item) return;
  out.state = item->state | (item == selected_ ? TVIS_SELECTED : 0);
  // Points into the item's own string instead of copying it, so it holds only until the text
  // changes or the item is deleted, and must not be written through.
  out.pszText = const_cast<wchar_t*>(item->text.GetString());
  out.cchTextMax = item->text.GetLength() + 1;
  out.iImage = item->image;
  out.iSelectedImage = item->selectedImage;
  out.cChildren = item->children.empty() ? 0 : 1;
  out.lParam = static_cast<LPARAM>(item->data);
}

// Only hItem is read from the caller's structure. Every field fillItem knows is then filled
// whatever mask asked for, and pszText is replaced, so a buffer passed in is not written to.
BOOL CTreeCtrl::GetItem(TVITEM* item) const {
  if (!item || !valid(item->hItem)) return FALSE;
  fillItem(item->hItem, *item);
  return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  return (item == TVI_ROOT || valid(item)) && !childrenOf(item).empty();
}

UINT CTreeCtrl::GetCount() const {
  // A std::function because the lambda has to call itself. The hidden root is not counted: one
  // item with two children gives 3.
  std::function<UINT(const KorvelTreeItem&)> count = [&](const KorvelTreeItem& i) {
    UINT n = 0;
    for (const auto& c : i.children) n += 1 + count(*c);
    return n;
  };
  return count(*root_);
}

HTREEITEM CTreeCtrl::GetRootItem() const { return root_->children.empty() ? nullptr : root_->children.front().get(); }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  if (item != TVI_ROOT && !valid(item)) return nullptr;
  const auto& children = childrenOf(item);
  return children.empty() ? nullptr : children.front().get();
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!valid(item)) return nullptr;
  const auto& siblings = item->parent->children;
  // Writing the bound as i + 1 < size keeps an empty list from wrapping below zero and leaves the
  // last sibling with no successor.
  for (size_t i = 0; i + 1 < siblings.size(); ++i) {
    if (siblings[i].get() == item) return siblings[i + 1].get();
  }
  return nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  if (!valid(item)) return nullptr;
  const auto& siblings = item->parent->children;
  for (size_t i = 1; i < siblings.size(); ++i) {
    if (siblings[i].get() == item) return siblings[i - 1].get();
  }
  return nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  // A top-level item answers null, which keeps the hidden root from reaching callers.
  return valid(item) && item->parent != root_.get() ? item->parent : nullptr;
}

// Steps through the rows in display order: first into an expanded item's children, otherwise to
// the next sibling of the item or of its nearest ancestor that has one. With A expanded over A1
// and followed by B, the steps are A, A1, B, null. rowOf and HitTest count rows with this walk.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
  if (!valid(item)) return nullptr;
  if ((item->state & TVIS_EXPANDED) && !item->children.empty()) return item->children.front().get();
  for (HTREEITEM at = item; at && at != root_.get(); at = at->parent) {
    if (HTREEITEM next = GetNextSiblingItem(at)) return next;
  }
  return nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  switch (code) {
    case TVGN_ROOT:
    // There is no scrolling, so the first visible item is the first root item.
    case TVGN_FIRSTVISIBLE:
      return GetRootItem();
    case TVGN_NEXT:
      return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
      return GetPrevSiblingItem(item);
    case TVGN_PARENT:
      return GetParentItem(item);
    case TVGN_CHILD:
      return GetChildItem(item);
    case TVGN_NEXTVISIBLE:
      return GetNextVisibleItem(item);
    case TVGN_CARET:
      return selected_;
    default:
      return nullptr;
  }
}

// A null item clears the selection. Selecting the current item again succeeds without telling the
// parent. Otherwise TVN_SELCHANGING goes out while selected_ is still the old item, and a refusal
// leaves everything as it was.
bool CTreeCtrl::select(HTREEITEM item, UINT action) {
  if (item && !valid(item)) return false;
  if (item == selected_) return true;
  NMTREEVIEW nm{};
  nm.hdr.code = TVN_SELCHANGING;
  nm.action = action;
  fillItem(selected_, nm.itemOld);
  fillItem(item, nm.itemNew);
  if (NotifyParent(nm.hdr) != 0) return false;
  HTREEITEM old = selected_;
  selected_ = item;
  // Filled again from scratch because the selected bit has now moved from the old item to the new
  // one.
  nm = NMTREEVIEW{};
  nm.hdr.code = TVN_SELCHANGED;
  nm.action = action;
  fillItem(old, nm.itemOld);
  fillItem(item, nm.itemNew);
  NotifyParent(nm.hdr);
  Invalidate();
  return true;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) { return select(item, TVC_UNKNOWN); }

// Codes other than TVGN_CARET do not select; they only open the way to the item.
BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) { return code == TVGN_CARET ? SelectItem(item) : EnsureVisible(item); }

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!valid(item)) return FALSE;
  // Toggle expands only a collapsed item; a code that is neither expand nor toggle collapses.
  bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !(item->state & TVIS_EXPANDED));
  item->state = expand ? item->state | TVIS_EXPANDED : item->state & ~TVIS_EXPANDED;
  Invalidate();
  return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  if (!valid(item)) return FALSE;
  // Opens the ancestors but not the item itself, and sends no notifications. A top-level item
  // needs nothing.
  for (HTREEITEM p = item->parent; p != root_.get(); p = p->parent) p->state |= TVIS_EXPANDED;
  return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
  if (item != TVI_ROOT && !valid(item)) return FALSE;
  auto& children = childrenOf(item);
  // Sorts one level only. The stable sort keeps items whose texts differ only in case in their
  // present order.
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return a->text.CompareNoCase(b->text) < 0; });
  return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind) {
  if (kind != TVSIL_NORMAL) return nullptr;
  // The tree keeps just the pointer and returns the previous one; it frees neither list.
  return std::exchange(images_, images);
}

int CTreeCtrl::levelOf(HTREEITEM item) const {
  int level = 0;
  for (HTREEITEM p = item->parent; p != root_.get(); p = p->parent) ++level;
  return level;
}

// Counts rows from the top, so the cost grows with the position. An item below a collapsed
// ancestor is not met on the walk and gives -1.
int CTreeCtrl::rowOf(HTREEITEM item) const {
  int row = 0;
  for (HTREEITEM at = GetRootItem(); at; at = GetNextVisibleItem(at), ++row) {
    if (at == item) return row;
  }
  return -1;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  if (!valid(item)) return FALSE;
  int row = rowOf(item);
  if (row < 0) return FALSE;
  int top = row * kRowHeight;
  if (!textOnly) {
    *rect = CRect(0, top, rect_.Width(), top + kRowHeight);
    return TRUE;
  }
  bool linesAtRoot = (style_ & TVS_LINESATROOT) != 0;
  // For "AB" one level down in the second row, with neither root lines nor images, left is 19,
  // right 19 + 14 + 4 = 37 and top 16. Root lines add 19 to left, an image list 16.
  int left = (levelOf(item) + (linesAtRoot ? 1 : 0)) * kIndent + (images_ ? kImageWidth : 0);
  *rect = CRect(left, top, left + labelWidth(item->text), top + kRowHeight);
  return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  UINT where = TVHT_NOWHERE;
  HTREEITEM found = nullptr;
  // Negative y is set apart because integer division would round -5 / 16 to 0 and hit the first
  // row.
  int row = point.y >= 0 ? point.y / kRowHeight : -1;
  int index = 0;
  for (HTREEITEM at = GetRootItem(); at && row >= 0; at = GetNextVisibleItem(at), ++index) {
    if (index != row) continue;
    found = at;
    CRect label;
    GetItemRect(at, &label, TRUE);
    int imageLeft = label.left - (images_ ? kImageWidth : 0);
    // Tested from right to left, so each branch relies on the ones before it having failed. For a
    // top-level "AB" with root lines and images, the label spans 35 to 52, the icon 19 to 34 and
    // the button 0 to 18. The button counts only if the item has children and the style shows
    // buttons; the row's item is returned in every case.
    if (point.x >= label.right) {
      where = TVHT_ONITEMRIGHT;
    } else if (point.x >= label.left) {
      where = TVHT_ONITEMLABEL;
    } else if (point.x >= imageLeft) {
      where = TVHT_ONITEMICON;
    } else if (!at->children.empty() && (style_ & TVS_HASBUTTONS) && point.x >= imageLeft - kIndent) {
      where = TVHT_ONITEMBUTTON;
    } else {
      where = TVHT_ONITEMINDENT;
    }
    break;
  }
  if (!found && row >= 0) where = TVHT_NOWHERE | TVHT_BELOW;
  if (flags) *flags = where;
  return found;
}

namespace {

// Whether `text` is the start of `rest`, up to its end or a separator.
bool startsPath(const CString& text, std::wstring_view rest, bool noCase) {
  if (text.GetLength() > static_cast<int>(rest.size())) return false;
  const std::wstring_view head = rest.substr(0, static_cast<std::size_t>(text.GetLength()));
  const bool same = noCase ? CString(std::wstring(head).c_str()).CompareNoCase(text) == 0 : head == std::wstring_view(text.GetString());
  // The text must end where a path part ends: "Tree" starts "Tree/Oak" but not "Trees/Oak".
  return same && (head.size() == rest.size() || korvelIsFolderSeparator(rest[head.size()]));
}

}  // namespace

// Each level takes the child whose text starts the rest of the path, so that
// texts holding separators are found too; exact case first, then any case.
HTREEITEM CTreeCtrl::findBelow(HTREEITEM at, std::wstring_view rest) const {
  while (!rest.empty() && korvelIsFolderSeparator(rest.front())) rest.remove_prefix(1);
  // Nothing left means the path ends at this item; an empty path, or one of separators only, finds
  // nothing.
  if (rest.empty()) return at == TVI_ROOT ? nullptr : at;
  for (bool noCase : {false, true}) {
    for (const auto& child : childrenOf(at)) {
      if (!startsPath(child->text, rest, noCase)) continue;
      // A child that matches but leads nowhere is given up and the next is tried. For "a/b/c", "a"
      // may match first, and if nothing below it fits, a sibling named "a/b" still gets its turn.
      if (HTREEITEM found = findBelow(child.get(), rest.substr(static_cast<std::size_t>(child->text.GetLength()))))
        return found;
    }
  }
  return nullptr;
}

HTREEITEM CTreeCtrl::korvelFindPath(const std::wstring& path) const { return findBelow(TVI_ROOT, path); }

void CTreeCtrl::expandByUser(HTREEITEM item, UINT action) {
  const bool expand = action == TVE_EXPAND;
  // An item already in the wanted state sends nothing, so picking below open ancestors is silent
  // for them.
  if (((item->state & TVIS_EXPANDED) != 0) == expand) return;
  NMTREEVIEW nm{};
  nm.hdr.code = TVN_ITEMEXPANDING;
  nm.action = action;
  fillItem(item, nm.itemNew);
  if (NotifyParent(nm.hdr) != 0) return;
  item->state = expand ? item->state | TVIS_EXPANDED : item->state & ~TVIS_EXPANDED;
  nm.hdr.code = TVN_ITEMEXPANDED;
  // Filled again because the state has changed and the parent may have added children while
  // answering TVN_ITEMEXPANDING.
  fillItem(item, nm.itemNew);
  NotifyParent(nm.hdr);
}

void CTreeCtrl::OnSetFocus(CWnd*) {
  NMHDR nm{nullptr, 0, NM_SETFOCUS};
  NotifyParent(nm);
}

void CTreeCtrl::OnKillFocus(CWnd*) {
  NMHDR nm{nullptr, 0, NM_KILLFOCUS};
  NotifyParent(nm);
}

bool CTreeCtrl::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                 std::wstring& whyNot) {
  const bool pick = action.verb == L"tree" || action.verb == L"select";
  if (!pick && action.verb != L"dblclick" && action.verb != L"rclick")
    return CWnd::korvelUserAction(action, fields, whyNot);
  // The path is the second field. Without one the lookup finds nothing, and the action is reported
  // as failed through whyNot.
  std::wstring path = fields.size() > 1 ? fields[1] : L"";
  HTREEITEM item = korvelFindPath(path);
  if (!item) {
    whyNot = L"the tree has no item " + path;
    return false;
  }
  std::vector<HTREEITEM> ancestors;
  // Inserting at the front puts the outermost ancestor first, so the parent hears the expansions
  // from the top down, as when a user opens them one by one.
  for (HTREEITEM p = item->parent; p != root_.get(); p = p->parent) ancestors.insert(ancestors.begin(), p);
  for (HTREEITEM a : ancestors) expandByUser(a);
  // The click lands on the item's label: hit tests made by NM_CLICK handlers find it there.
  CRect label;
  // Measured only after the ancestors are open, since a hidden item has no rectangle.
  GetItemRect(item, &label, TRUE);
  CPoint point = label.CenterPoint();
  ClientToScreen(&point);
  korvelSetCursorPos(point);
  // A right click ends here, before focus, NM_CLICK and selection.
  if (action.verb == L"rclick") {
    // The press reaches the tree's own handler first (a derived tree shows its menu there).
    SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(label.CenterPoint().x, label.CenterPoint().y));
    return true;
  }
  SetFocus();
  NMHDR click{nullptr, 0, NM_CLICK};
  NotifyParent(click);
  // The answer is not looked at: the click took place even if the parent kept the old selection.
  select(item, TVC_BYMOUSE);
  if (action.verb == L"dblclick") {
    // The parent hears of the double click first; unless it answers non-zero, the item expands or collapses.
    NMHDR twice{nullptr, 0, NM_DBLCLK};
    if (NotifyParent(twice) == 0 && valid(item) && !item->children.empty())
      expandByUser(item, item->state & TVIS_EXPANDED ? TVE_COLLAPSE : TVE_EXPAND);
  }
  return true;
}
