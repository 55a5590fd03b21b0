#include "ui/menu.h"

#include <map>
#include <mutex>
#include <set>

#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/resource_registry.h"
#include "ui/wnd.h"

struct KorvelMenuData {
  struct Item {
    UINT id = 0;
    CString text;
    UINT flags = 0;
    std::shared_ptr<KorvelMenuData> popup;
  };
  std::vector<Item> items;
  std::unique_ptr<CMenu> wrapper;  // the CMenu that FromHandle hands out for a menu nobody holds
};

namespace {

std::mutex menuMutex;
std::map<HMENU, std::shared_ptr<KorvelMenuData>> liveMenus;

std::shared_ptr<KorvelMenuData> newMenu() {
  auto data = std::make_shared<KorvelMenuData>();
  std::lock_guard lock(menuMutex);
  liveMenus[data.get()] = data;
  return data;
}

std::shared_ptr<KorvelMenuData> menuOf(HMENU menu) {
  std::lock_guard lock(menuMutex);
  auto it = liveMenus.find(menu);
  return it == liveMenus.end() ? nullptr : it->second;
}

std::shared_ptr<KorvelMenuData> fromTemplate(const std::vector<MenuItemTemplate>& items) {
  auto data = newMenu();
  for (const auto& t : items) {
    KorvelMenuData::Item item{t.id, t.text.c_str(), t.flags, nullptr};
    if (!t.popup.empty() || (t.flags & MF_POPUP)) item.popup = fromTemplate(t.popup), item.flags |= MF_POPUP;
    data->items.push_back(std::move(item));
  }
  return data;
}

// The item named by id (searching popups) or by position.
KorvelMenuData::Item* findItem(KorvelMenuData* menu, UINT idOrPosition, UINT flags) {
  if (!menu) return nullptr;
  if (flags & MF_BYPOSITION) return idOrPosition < menu->items.size() ? &menu->items[idOrPosition] : nullptr;
  for (auto& item : menu->items) {
    if (!(item.flags & MF_POPUP) && item.id == idOrPosition) return &item;
    if (auto* inner = item.popup ? findItem(item.popup.get(), idOrPosition, flags) : nullptr) return inner;
  }
  return nullptr;
}

bool hasCommand(const KorvelMenuData* menu, UINT id) {
  for (const auto& item : menu->items) {
    if (item.popup && hasCommand(item.popup.get(), id)) return true;
    bool command = !(item.flags & (MF_POPUP | MF_SEPARATOR));
    if (command && item.id == id && !(item.flags & (MF_GRAYED | MF_DISABLED))) return true;
  }
  return false;
}

std::wstring describe(const KorvelMenuData* menu) {
  std::wstring out;
  for (const auto& item : menu->items) {
    if (item.flags & MF_SEPARATOR) continue;
    if (!out.empty()) out += L" | ";
    out += item.popup ? item.text.str() + L" > (" + describe(item.popup.get()) + L")"
                      : std::to_wstring(item.id) + L" " + item.text.str();
    if (item.flags & (MF_GRAYED | MF_DISABLED)) out += L" (disabled)";
  }
  return out;
}

// The chosen command: an "@click ID" naming one of the menu's enabled commands.
UINT chosenCommand(const KorvelMenuData* menu) {
  auto& source = korvelInputSource();
  auto line = source.peekAction();
  if (!line) return 0;
  auto action = korvelParseAction(*line);
  if (!action || action->verb != L"click") return 0;
  wchar_t* end = nullptr;
  long id = std::wcstol(action->rest.c_str(), &end, 10);
  if (action->rest.empty() || *end || id <= 0 || !hasCommand(menu, static_cast<UINT>(id))) return 0;
  source.takeAction();
  return static_cast<UINT>(id);
}

// Drops the popups of a destroyed menu from the live menus.
void forgetPopups(const KorvelMenuData& menu) {
  for (const auto& item : menu.items) {
    if (!item.popup) continue;
    liveMenus.erase(item.popup.get());
    forgetPopups(*item.popup);
  }
}

}  // namespace

void korvelAddMenuTemplate(HINSTANCE module, UINT id, std::vector<MenuItemTemplate> items) {
  auto& r = korvel_ui::ResourceRegistry::instance();
  std::lock_guard lock(r.mutex());
  if (auto* m = r.find(module)) m->menus[id] = std::move(items);
}

CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU menu) {
  auto data = menuOf(menu);
  if (!data) return nullptr;
  if (!data->wrapper) {
    data->wrapper = std::make_unique<CMenu>();
    data->wrapper->m_hMenu = menu;
  }
  return data->wrapper.get();
}

BOOL CMenu::CreateMenu() {
  DestroyMenu();
  m_hMenu = newMenu().get();
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT id) {
  std::vector<MenuItemTemplate> items;
  {
    auto& r = korvel_ui::ResourceRegistry::instance();
    std::lock_guard lock(r.mutex());
    bool found = false;
    for (auto* m : r.searchOrder()) {
      auto it = m->menus.find(id);
      if (it == m->menus.end()) continue;
      items = it->second;
      found = true;
      break;
    }
    if (!found) return FALSE;
  }
  DestroyMenu();
  m_hMenu = fromTemplate(items).get();
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  std::shared_ptr<KorvelMenuData> keep;
  {
    std::lock_guard lock(menuMutex);
    auto it = liveMenus.find(m_hMenu);
    if (it != liveMenus.end()) keep = std::move(it->second), liveMenus.erase(it);
    if (keep) forgetPopups(*keep);
  }
  // The wrapper of a destroyed menu must not outlive its data's owner.
  if (keep && keep->wrapper.get() != this) keep->wrapper.reset();
  else if (keep) static_cast<void>(keep->wrapper.release());
  m_hMenu = nullptr;
  return TRUE;
}

BOOL CMenu::Attach(HMENU menu) {
  if (!menuOf(menu)) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() { return std::exchange(m_hMenu, nullptr); }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  return InsertMenu(static_cast<UINT>(-1), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  auto data = menuOf(m_hMenu);
  if (!data) return FALSE;
  KorvelMenuData::Item item{static_cast<UINT>(idOrPopup), text ? text : L"", flags & ~MF_BYPOSITION, nullptr};
  if (flags & MF_POPUP) item.popup = menuOf(reinterpret_cast<HMENU>(idOrPopup)), item.id = 0;
  size_t at = data->items.size();
  if (flags & MF_BYPOSITION) {
    at = std::min<size_t>(position, data->items.size());
  } else {
    for (size_t i = 0; i < data->items.size(); ++i) {
      if (data->items[i].id == position) at = i;
    }
  }
  data->items.insert(data->items.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
  return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  auto* item = findItem(menuOf(m_hMenu).get(), position, flags);
  if (!item) return FALSE;
  item->id = static_cast<UINT>(idOrPopup);
  item->text = text ? text : L"";
  item->flags = flags & ~MF_BYPOSITION;
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags) {
  auto data = menuOf(m_hMenu);
  if (!data) return FALSE;
  for (size_t i = 0; i < data->items.size(); ++i) {
    bool match = (flags & MF_BYPOSITION) ? i == position : data->items[i].id == position;
    if (!match) continue;
    data->items.erase(data->items.begin() + static_cast<std::ptrdiff_t>(i));
    return TRUE;
  }
  return FALSE;
}

UINT CMenu::EnableMenuItem(UINT idOrPosition, UINT enable) {
  auto* item = findItem(menuOf(m_hMenu).get(), idOrPosition, enable);
  if (!item) return static_cast<UINT>(-1);
  UINT before = item->flags & (MF_GRAYED | MF_DISABLED);
  item->flags = (item->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return before;
}

UINT CMenu::CheckMenuItem(UINT idOrPosition, UINT check) {
  auto* item = findItem(menuOf(m_hMenu).get(), idOrPosition, check);
  if (!item) return static_cast<UINT>(-1);
  UINT before = item->flags & MF_CHECKED;
  item->flags = (item->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return before;
}

int CMenu::GetMenuItemCount() const {
  auto data = menuOf(m_hMenu);
  return data ? static_cast<int>(data->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const {
  auto data = menuOf(m_hMenu);
  if (!data || position < 0 || static_cast<size_t>(position) >= data->items.size()) return 0;
  const auto& item = data->items[static_cast<size_t>(position)];
  return item.popup ? static_cast<UINT>(-1) : item.id;
}

UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const {
  auto* item = findItem(menuOf(m_hMenu).get(), idOrPosition, flags);
  return item ? item->flags : static_cast<UINT>(-1);
}

int CMenu::GetMenuString(UINT idOrPosition, CString& text, UINT flags) const {
  auto* item = findItem(menuOf(m_hMenu).get(), idOrPosition, flags);
  text = item ? item->text : CString();
  return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const {
  auto data = menuOf(m_hMenu);
  if (!data || position < 0 || static_cast<size_t>(position) >= data->items.size()) return nullptr;
  auto& popup = data->items[static_cast<size_t>(position)].popup;
  return popup ? FromHandle(popup.get()) : nullptr;
}

bool CMenu::korvelHasCommand(UINT id) const {
  auto data = menuOf(m_hMenu);
  return data && hasCommand(data.get(), id);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
  auto data = menuOf(m_hMenu);
  if (!data) return FALSE;
  korvelShow(L"[menu] at " + std::to_wstring(x) + L"," + std::to_wstring(y) + L": " + describe(data.get()));
  UINT chosen = chosenCommand(data.get());
  korvelShow(chosen ? L"[menu] -> " + std::to_wstring(chosen) : std::wstring(L"[menu] -> dismissed"));
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen && owner) owner->PostMessage(WM_COMMAND, chosen, 0);
  return chosen != 0;
}
