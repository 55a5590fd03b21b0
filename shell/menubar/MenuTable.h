#pragma once
// The menu table of the KORVEL menu bar: its menus in the order of their buttons, each with its title, its banner
// and its entries, items and separator lines. An item types its command on the command line: the command's name
// followed by one blank. An item that sends the same command as an item of another menu carries the same id.
#include <span>

#include "win/base_types.h"

struct MenuEntry {
  const wchar_t* text;     // as shown; null for a separator line
  const wchar_t* command;  // the command's name, without the blank that ends it
  UINT id;                 // the command message carries its low 16 bits
};

struct MenuDef {
  const wchar_t* title;  // the text of the menu's button, beginning with a blank
  const wchar_t* banner;
  std::span<const MenuEntry> entries;
};

// The look of every popup: the banner's colour from its bottom (start) to its top (end), the text colour of the
// highlighted item, and the banner's width in pixels.
constexpr COLORREF kSideBarStartColor = RGB(0, 153, 0);
constexpr COLORREF kSideBarEndColor = RGB(0, 0, 0);
constexpr COLORREF kSelectedTextColor = RGB(0, 0, 0);
constexpr int kBannerWidth = 20;

std::span<const MenuDef> MenuTable();
// The command of an item whose id has these low 16 bits (what the command message carries); null when none has.
const wchar_t* MenuCommandOf(UINT messageId);
