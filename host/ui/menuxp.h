#pragma once
// The MenuXP kit: owner-drawn popup menus with a vertical banner along their left edge, and a menu-bar control (a
// flat tool bar) that shows one button per top-level menu and drops its popup below it.
//
// Headless there is nothing to draw: a popup keeps its items, banner and colours, and the menu bar prints its menus
// (each title with its banner, every item with its command id, separator lines as "---"). "@menu TITLE ITEM"
// chooses the item of that text in the menu of that title (titles without regard to their leading and trailing
// blanks), "@menu ID" the first item with that command id; the choice reaches the bar's owner as WM_COMMAND
// carrying the low 16 bits of the item's id, as a popup's command does.
#include <memory>
#include <string>
#include <vector>

#include "ui/menu.h"
#include "ui/wnd.h"

// The tool bar's maximum size (a SIZE* in lParam): the extent of all its buttons in one row.
constexpr UINT TB_GETMAXSIZE = WM_USER + 83;
constexpr DWORD TBSTYLE_FLAT = 0x0800;
constexpr DWORD TBSTYLE_LIST = 0x1000;
constexpr DWORD CCS_NORESIZE = 0x0004;
constexpr DWORD CCS_NODIVIDER = 0x0040;

// An item object of a popup: a command with its text, the banner, or a separator line.
class CMenuXPItem {
 public:
  enum class Kind { Text, SideBar, Separator };
  virtual ~CMenuXPItem() = default;
  Kind kind() const { return kind_; }
  UINT id() const { return id_; }
  const CString& text() const { return text_; }

 protected:
  CMenuXPItem(Kind kind, UINT id, LPCTSTR text) : kind_(kind), id_(id), text_(text ? text : L"") {}

 private:
  Kind kind_;
  UINT id_;
  CString text_;
};

class CMenuXPText : public CMenuXPItem {
 public:
  CMenuXPText(UINT id, LPCTSTR text, HICON icon = nullptr) : CMenuXPItem(Kind::Text, id, text) { (void)icon; }
};

// The banner: a strip `width` pixels wide, its text written upwards.
class CMenuXPSideBar : public CMenuXPItem {
 public:
  CMenuXPSideBar(int width, LPCTSTR text, HICON icon = nullptr, UINT id = 0)
      : CMenuXPItem(Kind::SideBar, id, text), width_(width) {
    (void)icon;
  }
  int width() const { return width_; }

 private:
  int width_;
};

class CMenuXPSeparator : public CMenuXPItem {
 public:
  CMenuXPSeparator() : CMenuXPItem(Kind::Separator, 0, nullptr) {}
};

// A popup menu that owns the item objects appended to it and the popups appended under it.
class CMenuXP : public CMenu {
 public:
  CMenuXP() = default;
  ~CMenuXP() override;

  void SetSideBarStartColor(COLORREF color) { sideBarStart_ = color; }
  void SetSideBarEndColor(COLORREF color) { sideBarEnd_ = color; }
  void SetSelectedTextColor(COLORREF color) { selectedText_ = color; }
  COLORREF GetSideBarStartColor() const { return sideBarStart_; }
  COLORREF GetSideBarEndColor() const { return sideBarEnd_; }
  COLORREF GetSelectedTextColor() const { return selectedText_; }

  // The banner; the popup owns it. The items appended after it make the popup's item column.
  BOOL AddSideBar(CMenuXPSideBar* sideBar);
  const CMenuXPSideBar* GetSideBar() const { return sideBar_.get(); }
  // Appends a command or a separator line; the popup owns the item.
  BOOL AppendODMenu(UINT flags, CMenuXPItem* item);
  // Appends `popup` under its title item; this menu owns both.
  BOOL AppendODPopup(UINT flags, CMenuXP* popup, CMenuXPItem* title);

  // The entries in order: item objects, and for a popup entry its title item with the popup.
  struct Entry {
    const CMenuXPItem* item;
    const CMenuXP* popup;
  };
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  COLORREF sideBarStart_ = 0;
  COLORREF sideBarEnd_ = 0;
  COLORREF selectedText_ = 0;
  std::unique_ptr<CMenuXPSideBar> sideBar_;
  std::vector<std::unique_ptr<CMenuXPItem>> items_;
  std::vector<std::unique_ptr<CMenuXP>> popups_;
  std::vector<Entry> entries_;
};

// The menu-bar control: a tool bar with one flat button per entry of the top menu handed to it, labelled with the
// entry's title. It owns the menu tree and frees it when destroyed or handed another menu.
class CMenuBarXP : public CWnd {
 public:
  CMenuBarXP();
  ~CMenuBarXP() override;
  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void LoadMenu(CMenuXP* top);
  const CMenuXP* GetMenu() const { return top_.get(); }

  // Each title, then the popup's banner, items and separator lines.
  std::vector<std::wstring> korvelLines() const;
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Sends the item's command to the owner; false when the menu has no such item.
  bool choose(const std::wstring& title, const std::wstring& item, std::wstring& whyNot);
  bool choose(UINT id, std::wstring& whyNot);
  std::unique_ptr<CMenuXP> top_;
};
