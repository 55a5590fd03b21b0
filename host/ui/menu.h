#pragma once
// CMenu: menus and popup menus, built in code or loaded from a menu template
// that a module registered. TrackPopupMenu is answered by an "@click ID"
// action naming one of the menu's enabled commands; any other next action
// leaves the menu dismissed (0) and stays for the dialog.
#include <memory>
#include <string>
#include <vector>

#include "ui/cstring.h"
#include "ui/geometry_types.h"
#include "ui/object.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_OWNERDRAW = 0x0100;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_LEFTBUTTON = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_CENTERALIGN = 0x0004;
constexpr UINT TPM_RIGHTALIGN = 0x0008;
constexpr UINT TPM_NONOTIFY = 0x0080;
constexpr UINT TPM_RETURNCMD = 0x0100;

struct KorvelMenuData;
using HMENU = KorvelMenuData*;
class CWnd;

// A menu template item: a command (id and text), a separator (MF_SEPARATOR)
// or a popup holding more items.
struct MenuItemTemplate {
  UINT id = 0;
  std::wstring text;
  UINT flags = MF_STRING;
  std::vector<MenuItemTemplate> popup;
};
void korvelAddMenuTemplate(HINSTANCE module, UINT id, std::vector<MenuItemTemplate> items);

class CMenu : public CObject {
 public:
  CMenu() = default;
  ~CMenu() override;
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  static CMenu* FromHandle(HMENU menu);

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  BOOL LoadMenu(UINT id);
  BOOL DestroyMenu();
  BOOL Attach(HMENU menu);
  HMENU Detach();

  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
  BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
  BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCTSTR text = nullptr);
  BOOL DeleteMenu(UINT position, UINT flags);
  BOOL RemoveMenu(UINT position, UINT flags) { return DeleteMenu(position, flags); }
  UINT EnableMenuItem(UINT idOrPosition, UINT enable);
  UINT CheckMenuItem(UINT idOrPosition, UINT check);
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;
  UINT GetMenuState(UINT idOrPosition, UINT flags) const;
  int GetMenuString(UINT idOrPosition, CString& text, UINT flags) const;
  CMenu* GetSubMenu(int position) const;

  // Shows the popup and takes the user's choice (see above). With
  // TPM_RETURNCMD the chosen command is returned; otherwise it is posted to
  // `owner` as WM_COMMAND and the result is whether one was chosen.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

  // An enabled command `id` anywhere in this menu or its popups.
  bool korvelHasCommand(UINT id) const;
};
