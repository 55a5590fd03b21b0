/*
 * Turns the menu table into a tree of popups inside a dockable bar and turns a chosen item back
 * into typed command text. The constructor maps the item ids, then Create makes the window, and
 * OnCreate builds the menu control, loads the tree and measures it. The measured sizes then govern
 * the floating frame, edge drags and the placing of the control. A chosen item arrives with the
 * low 16 bits of its id, which lead through the table to its command.
 */
#include "shell/menubar/CMenuBar.h"

#include "common/send_command_string.h"
#include "shell/menubar/MenuTable.h"
#include "ui/window_sizing.h"
#include "ui/window_styles.h"

namespace {

// The menu control's styles: a flat tool bar of text buttons without a divider that keeps the size it is given.
constexpr DWORD kMenuBarStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_LIST | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE;
// Pins the combined value: 0x50000000 from the two window styles, 0x1800 from the tool bar styles
// and 0x44 from the common control styles.
static_assert(kMenuBarStyle == 0x50001844);

// The dock frame's context-menu entry that stays grey.
constexpr UINT kGreyedContextEntry = 4098;

// The child that the dock frame may add to the bar, hidden when the bar is made.
constexpr int kFrameChildId = 10001;

// The popup and its parts are allocated here and not deleted here; BuildMenuTree passes the result
// on to the top menu.
CMenuXP* BuildPopup(const MenuDef& menu) {
  auto* popup = new CMenuXP;
  popup->CreatePopupMenu();
  popup->SetSelectedTextColor(kSelectedTextColor);
  popup->SetSideBarStartColor(kSideBarStartColor);
  popup->SetSideBarEndColor(kSideBarEndColor);
  popup->AddSideBar(new CMenuXPSideBar(kBannerWidth, menu.banner));
  for (const MenuEntry& entry : menu.entries) {
    if (entry.text)
      popup->AppendODMenu(0, new CMenuXPText(entry.id, entry.text));
    else
      popup->AppendODMenu(0, new CMenuXPSeparator);
  }
  return popup;
}

}  // namespace

CMenuXP* BuildMenuTree() {
  auto* top = new CMenuXP;
  top->CreatePopupMenu();
  // The titles all share id 1, which belongs to no command in the table.
  for (const MenuDef& menu : MenuTable()) top->AppendODPopup(0, BuildPopup(menu), new CMenuXPText(1, menu.title));
  return top;
}

// The handlers are mapped before the window exists because OnCreate already sends WM_SIZING. Items
// are mapped by the low 16 bits of their id, so 350001 is mapped as 22321. Two items that share a
// command map the same number to the same handler.
CMenuBar::CMenuBar() {
  for (const MenuDef& menu : MenuTable())
    for (const MenuEntry& entry : menu.entries)
      if (entry.text) MapCommandRange(entry.id & 0xFFFF, entry.id & 0xFFFF, &CMenuBar::OnMenuItem);
  MapMessage(WM_SIZING, &CMenuBar::OnSizing);
}

BOOL CMenuBar::Create(CWnd* parent, LPCTSTR title) {
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS);
  // The window starts empty; OnCreate, which runs during this call, gives it its first real size.
  if (!CAcUiDockControlBar::Create(windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0),
                                   parent, 0, nullptr))
    return FALSE;
  // A failed WM_CREATE leaves the bar without its menu control.
  return GetSafeHwnd() != nullptr && m_menuBar.GetSafeHwnd() != nullptr;
}

int CMenuBar::OnCreate(LPCREATESTRUCT createStruct) {
  if (CAcUiDockControlBar::OnCreate(createStruct) == -1) return -1;
  CRect client;
  GetClientRect(&client);
  // A provisional height; SizeChanged later applies the measured one.
  client.bottom = client.top + 5;
  if (!m_menuBar.Create(kMenuBarStyle, client, this, IDC_MENUBAR)) return -1;
  m_menuBar.LoadMenu(BuildMenuTree());
  SIZE size{};
  // The menu has to be loaded by now, as this message reports the total size of the visible
  // buttons.
  m_menuBar.SendMessage(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
  m_menuWidth = static_cast<int>(size.cx);
  m_menuHeight = static_cast<int>(size.cy);
  // The 14 makes room for the 7-pixel inset on both sides: a menu 716 wide with borders of 1 gives
  // 716 + 2 + 14 = 732.
  m_floatingWidth = m_menuWidth + 2 * GetSystemMetrics(SM_CXBORDER) + 14;
  m_floatingHeight = m_menuHeight + GetSystemMetrics(SM_CYSMCAPTION) + GetSystemMetrics(SM_CYBORDER) + 14;
  if (CWnd* frameChild = GetDlgItem(kFrameChildId)) frameChild->ShowWindow(SW_HIDE);
  CRect floating(0, 0, m_floatingWidth, m_floatingHeight);
  // Sending the message to itself takes the first size through the same path as a user's drag,
  // ending in MoveWindow.
  SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&floating));
  return 0;
}

LRESULT CMenuBar::OnSizing(WPARAM wParam, LPARAM lParam) {
  auto* rect = reinterpret_cast<LPRECT>(lParam);
  if (!rect) return FALSE;
  OnUserSizing(static_cast<UINT>(wParam), rect);
  // The frame takes the rectangle the bar left.
  MoveWindow(*rect);
  return TRUE;
}

void CMenuBar::OnSize(UINT type, int cx, int cy) {
  CAcUiDockControlBar::OnSize(type, cx, cy);
  // A docked side of 0 means that the bar is floating.
  SizeChanged(CRect(0, 0, cx, cy), korvelDockedSide() == 0, 0);
}

void CMenuBar::SizeChanged(const CRect& rect, BOOL, int) {
  // A size message can arrive before OnCreate has made the menu control.
  if (!m_menuBar.GetSafeHwnd()) return;
  CRect inside = rect;
  inside.DeflateRect(7, 7);
  // Only the top-left corner comes from the deflated rectangle. The control keeps its measured
  // size, even when the bar is smaller or larger.
  m_menuBar.SetWindowPos(nullptr, inside.left, inside.top, m_menuWidth, m_menuHeight, SWP_NOZORDER | SWP_SHOWWINDOW);
}

void CMenuBar::GetFloatingMinSize(long* width, long* height) const {
  if (m_floatingWidth && m_floatingHeight) {
    *width = m_floatingWidth;
    *height = m_floatingHeight;
    return;
  }
  // The dock frame's own minimum.
  *width = 0;
  *height = 0;
}

// The left and top edges stay where they are. With a floating width of 732, dragging the right
// edge of a bar whose left is 10 sets right to 742. Drags of the other edges and corners pass
// through unchanged.
void CMenuBar::OnUserSizing(UINT side, LPRECT rect) const {
  if (!m_floatingWidth || !m_floatingHeight) return;
  const bool keepWidth = side == WMSZ_RIGHT || side == WMSZ_BOTTOMRIGHT;
  const bool keepHeight = side == WMSZ_BOTTOM || side == WMSZ_BOTTOMRIGHT;
  if (keepWidth) rect->right = rect->left + m_floatingWidth;
  if (keepHeight) rect->bottom = rect->top + m_floatingHeight;
}

BOOL CMenuBar::AddCustomMenuItems(CMenu& menu) const {
  menu.EnableMenuItem(kGreyedContextEntry, MF_BYCOMMAND | MF_GRAYED);
  return TRUE;
}

std::vector<CRect> CMenuBar::GripperBars() const {
  const DWORD side = korvelDockedSide();
  if (side == 0) return {};
  CRect client;
  GetClientRect(&client);
  client.DeflateRect(m_inset, m_inset);
  if (side & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) {
    // For a client height of 52, the inset gives 4 to 48 and this line extends the bottom to 50.
    // The bars then span 4 to 7 and 8 to 11 across, leaving one pixel between them.
    client.bottom += 2;
    client.right = client.left + 3;
    CRect second = client;
    second.OffsetRect(4, 0);
    return {client, second};
  }
  // With the inset, the horizontal bars stop 20 pixels short of the right edge.
  client.right -= 16;
  client.bottom = client.top + 3;
  CRect second = client;
  second.OffsetRect(0, 4);
  return {client, second};
}

void CMenuBar::OnMenuItem(UINT id) {
  // The added blank acts as Enter on the command line, so the command starts at once. An id
  // without a command types nothing.
  if (const wchar_t* command = MenuCommandOf(id)) ExecuteCommand(CString(command) + L" ");
}

void CMenuBar::ExecuteCommand(const CString& command) { SendCommandString(command, true); }
