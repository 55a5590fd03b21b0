#include "ed/winmsgfilter.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<AcedFilterWinMsgFn>& filters() {
  static std::vector<AcedFilterWinMsgFn> hooks;
  return hooks;
}

}  // namespace

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn pfn) {
  auto& hooks = filters();
  if (!pfn || std::find(hooks.begin(), hooks.end(), pfn) != hooks.end()) return false;
  hooks.push_back(pfn);
  return true;
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn pfn) {
  auto& hooks = filters();
  auto found = std::find(hooks.begin(), hooks.end(), pfn);
  if (found == hooks.end()) return false;
  hooks.erase(found);
  return true;
}

namespace korvel {

bool filterWinMsg(MSG& msg) {
  // A hook may remove itself (or another) while it runs: walk a copy.
  const std::vector<AcedFilterWinMsgFn> hooks = filters();
  for (AcedFilterWinMsgFn hook : hooks)
    if (hook(&msg)) return true;
  return false;
}

std::wstring filterTypedCharacters(const std::wstring& text, HWND window) {
  if (filters().empty()) return text;
  std::wstring kept;
  for (wchar_t c : text) {
    MSG msg;
    msg.hwnd = window;
    msg.message = WM_CHAR;
    msg.wParam = static_cast<WPARAM>(c);
    if (!filterWinMsg(msg)) kept += c;
  }
  return kept;
}

}  // namespace korvel
