#include "ed/dockcmdline.h"

#include <string>

#include "ed/cmdline.h"
#include "ui/wnd.h"

namespace {

class DockCommandLine : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_CHAR) return CWnd::WindowProc(message, wParam, lParam);
    const auto ch = static_cast<wchar_t>(wParam);
    if (ch == L' ' || ch == L'\r' || ch == L'\n') {
      korvel::CommandLine::instance().queueTyped(pending_ + L' ');
      pending_.clear();
    } else if (ch == L'\b') {
      if (!pending_.empty()) pending_.pop_back();
    } else {
      pending_ += ch;
    }
    return 0;
  }

 private:
  std::wstring pending_;
};

}  // namespace

CWnd* acedGetAcadDockCmdLine() {
  static DockCommandLine* window = [] {
    auto* created = new DockCommandLine;
    created->Create(nullptr, L"", 0, RECT{}, nullptr, 0);
    return created;
  }();
  return window;
}
