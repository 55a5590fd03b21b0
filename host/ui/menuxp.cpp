#include "ui/menuxp.h"

#include <cwchar>

#include "rx/nocase.h"

namespace {

// The button of a title: 12 pixels a CJK or full-width character, 6 any other, and 8 of margin on each side; the
// bar's font gives every button the same height.
constexpr int kButtonHeight = 22;
constexpr int kButtonMargin = 8;

int ButtonWidth(const CString& title) {
  int width = 2 * kButtonMargin;
  for (const wchar_t c : title.str()) width += c >= 0x2E80 ? 12 : 6;
  return width;
}

std::wstring Trimmed(const CString& text) {
  CString copy = text;
  copy.Trim();
  return copy.str();
}

}  // namespace

CMenuXP::~CMenuXP() { DestroyMenu(); }

BOOL CMenuXP::AddSideBar(CMenuXPSideBar* sideBar) {
  if (!sideBar) return FALSE;
  sideBar_.reset(sideBar);
  return TRUE;
}

BOOL CMenuXP::AppendODMenu(UINT flags, CMenuXPItem* item) {
  if (!item) return FALSE;
  items_.emplace_back(item);
  const BOOL appended = item->kind() == CMenuXPItem::Kind::Separator
                            ? AppendMenu(flags | MF_SEPARATOR)
                            : AppendMenu(flags | MF_STRING, item->id(), item->text());
  entries_.push_back({item, nullptr});
  return appended;
}

BOOL CMenuXP::AppendODPopup(UINT flags, CMenuXP* popup, CMenuXPItem* title) {
  if (!popup || !title) return FALSE;
  popups_.emplace_back(popup);
  items_.emplace_back(title);
  entries_.push_back({title, popup});
  return AppendMenu(flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup->m_hMenu), title->text());
}

CMenuBarXP::CMenuBarXP() { kind_ = ControlKind::Custom; }

CMenuBarXP::~CMenuBarXP() = default;

BOOL CMenuBarXP::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"ToolbarWindow32", L"", style, rect, parent, id);
}

void CMenuBarXP::LoadMenu(CMenuXP* top) { top_.reset(top); }

LRESULT CMenuBarXP::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != TB_GETMAXSIZE) return CWnd::DefWindowProc(message, wParam, lParam);
  auto* size = reinterpret_cast<SIZE*>(lParam);
  if (!size) return FALSE;
  size->cx = 0;
  size->cy = top_ && !top_->entries().empty() ? kButtonHeight : 0;
  if (top_)
    for (const CMenuXP::Entry& entry : top_->entries()) size->cx += ButtonWidth(entry.item->text());
  return TRUE;
}

std::vector<std::wstring> CMenuBarXP::korvelLines() const {
  std::vector<std::wstring> lines;
  if (!top_) return lines;
  for (const CMenuXP::Entry& menu : top_->entries()) {
    std::wstring title = L"[" + menu.item->text().str() + L"]";
    if (menu.popup && menu.popup->GetSideBar()) title += L" " + menu.popup->GetSideBar()->text().str();
    lines.push_back(title);
    if (!menu.popup) continue;
    for (const CMenuXP::Entry& entry : menu.popup->entries()) {
      if (entry.item->kind() == CMenuXPItem::Kind::Separator)
        lines.push_back(L"  ---");
      else
        lines.push_back(L"  " + entry.item->text().str() + L" (" + std::to_wstring(entry.item->id()) + L")");
    }
  }
  return lines;
}

bool CMenuBarXP::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                  std::wstring& whyNot) {
  if (action.verb != L"menu") return CWnd::korvelUserAction(action, fields, whyNot);
  std::wstring words[2];
  if (action.fields(2, words) && !words[1].empty()) return choose(words[0], words[1], whyNot);
  wchar_t* end = nullptr;
  const unsigned long id = std::wcstoul(words[0].c_str(), &end, 10);
  if (!words[0].empty() && !*end) return choose(static_cast<UINT>(id), whyNot);
  whyNot = L"@menu takes a menu title and an item text, or a command id";
  return false;
}

bool CMenuBarXP::choose(const std::wstring& title, const std::wstring& item, std::wstring& whyNot) {
  if (top_)
    for (const CMenuXP::Entry& menu : top_->entries()) {
      if (!menu.popup || !korvel::equalsNoCase(Trimmed(menu.item->text()), title)) continue;
      for (const CMenuXP::Entry& entry : menu.popup->entries())
        if (entry.item->kind() == CMenuXPItem::Kind::Text && entry.item->text().str() == item)
          return choose(entry.item->id(), whyNot);
      whyNot = L"the menu " + title + L" has no item " + item;
      return false;
    }
  whyNot = L"the menu bar has no menu " + title;
  return false;
}

bool CMenuBarXP::choose(UINT id, std::wstring& whyNot) {
  if (!top_ || !top_->korvelHasCommand(id)) {
    whyNot = L"the menu bar has no command " + std::to_wstring(id);
    return false;
  }
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id & 0xFFFF), 0), 0);
  return true;
}
