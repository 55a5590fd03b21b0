/*
 * Opens a context menu for the tree item under a right press. The message handler unpacks the
 * cursor position, and the item's parent and data then choose the commands.
 */
#include "blocklib/CTKTreeCtrl.h"

#include "blocklib/resource.h"
#include "ui/menu.h"

namespace {

// The commands of an item's menu, in menu order: a root, a level-1 category
// (data > 0), a level-2 category (data 0) or a block (data < 0).
std::vector<UINT> menuCommands(HTREEITEM parent, long data) {
  // The parent is tested first, so a root gets this menu whatever its data holds.
  if (!parent) return {ID_ADD_ITEM};
  if (data > 0) return {ID_ADD_ITEM, ID_DELETE_ITEM, ID_RENAME_ITEM};
  if (data == 0) return {ID_ADD_BLOCK, ID_DELETE_ITEM, ID_RENAME_ITEM};
  return {ID_INSERT_BLOCK, ID_DELETE_BLOCK, ID_MODIFY_BLOCK};
}

}  // namespace

CTKTreeCtrl::CTKTreeCtrl() { MapMessage(WM_RBUTTONDOWN, &CTKTreeCtrl::OnRButtonDownMessage); }

LRESULT CTKTreeCtrl::OnRButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  // The casts through short keep the sign: 0xFFFB becomes -5, not 65531.
  OnRButtonDown(static_cast<UINT>(wParam), CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  return 0;
}

void CTKTreeCtrl::OnRButtonDown(UINT, CPoint point) {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  if (item && (flags & (TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT))) SelectItem(item);
  if (item) {
    m_hRightClicked = item;
    // Going through int restores the sign of a 32-bit value, so 0xFFFFFFFF reads as -1, a block.
    const long data = static_cast<long>(static_cast<int>(GetItemData(item)));
    CPoint screen = point;
    ClientToScreen(&screen);
    CMenu menu;
    menu.CreatePopupMenu();
    for (UINT command : menuCommands(GetParentItem(item), data)) {
      CString text;
      text.LoadString(command);
      menu.AppendMenu(MF_STRING, command, text);
    }
    // GetParent() owns the menu, so the chosen command is sent there.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, GetParent());
    menu.DestroyMenu();
  }
  Default();
}
