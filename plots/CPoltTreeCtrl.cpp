/*
 * Shows the context menu of the class tree and leaves the work to the parent window. A right press
 * is hit-tested, its item is remembered in m_hContextItem, and the menu is built from the item's
 * place in the tree and the first letter of its text.
 */
#include "plots/CPoltTreeCtrl.h"

#include "base/ArkFind.h"
#include "ui/menu.h"

CPoltTreeCtrl::CPoltTreeCtrl() {
  for (const wchar_t* letter : {L"R", L"C", L"M", L"W", L"T", L"S", L"U", L"G", L"D", L"E"}) m_mainLetters.Add(letter);
  MapMessage(WM_RBUTTONDOWN, &CPoltTreeCtrl::OnRButtonDownMessage);
}

BOOL CPoltTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CTreeCtrl::Create(style, rect, parent, id);
}

LRESULT CPoltTreeCtrl::OnRButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  // The casts to short keep the sign of the coordinates: a low word of 0xFFFF is -1, not 65535.
  OnRButtonDown(static_cast<UINT>(wParam),
                CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  return 0;
}

void CPoltTreeCtrl::OnRButtonDown(UINT, CPoint point) {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  // HitTest also returns an item for a press on its expand button; that opens the menu too, but
  // leaves the selection alone.
  if (item && (flags & (TVHT_ONITEM | TVHT_ONITEMINDENT | TVHT_ONITEMRIGHT))) SelectItem(item);
  const CString text = item ? GetItemText(item) : CString();
  if (item && !text.IsEmpty()) {
    CString first = text.Left(1);
    first.MakeUpper();
    m_hContextItem = item;
    CPoint screen = point;
    ClientToScreen(&screen);
    CMenu menu;
    menu.CreatePopupMenu();
    if (!GetParentItem(item)) menu.AppendMenu(MF_STRING, ID_NEW_MAIN, L"新建主项");
    // The first letter decides for the whole branch: "r21" gives "R", a standard letter, so the
    // code entries are left out, while "K1" gives "K" and gets them.
    if (ArkFind::Arx_FindstrInstrArr(first, m_mainLetters) == -1) {
      menu.AppendMenu(MF_STRING, ID_NEW_CODE, L"新建代号");
      if (!ItemHasChildren(item)) menu.AppendMenu(MF_STRING, ID_DELETE_CODE, L"删除代号");
    }
    // The parent owns the menu, so the chosen command reaches it as WM_COMMAND; m_hContextItem is
    // already set by then.
    menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RIGHTBUTTON, screen.x, screen.y, GetParent());
    menu.DestroyMenu();
  }
  Default();
}
