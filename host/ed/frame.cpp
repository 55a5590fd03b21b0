#include "ed/frame.h"

#include <string>

#include "ed/cmdline.h"
#include "ed/sysvars.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

class CommandLineWindow : public CWnd {
 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_CHAR) return CWnd::WindowProc(message, wParam, lParam);
    type(static_cast<wchar_t>(wParam));
    return 0;
  }

 private:
  void type(wchar_t c) {
    if (c == 27) {
      word_.clear();
      korvel::CommandLine::instance().queueCancel();
    } else if (c == L' ' || c == L'\r' || c == L'\n') {
      korvel::CommandLine::instance().queueTyped(word_ + L" ");
      word_.clear();
    } else if (c == L'\b') {
      if (!word_.empty()) word_.pop_back();
    } else {
      word_ += c;
    }
  }
  std::wstring word_;
};

// The windows live as long as the process: they are never destroyed, since
// the framework's window table may be gone when static objects are.
CWnd* created(CWnd* window, const wchar_t* title) {
  window->Create(nullptr, title, 0, RECT{0, 0, 1600, 900}, nullptr, 0);
  return window;
}

}  // namespace

CFrameWnd* acedGetAcadFrame() {
  // The main window is shown, so that what its docked bars show is seen.
  static CFrameWnd* frame = [] {
    auto* window = static_cast<CFrameWnd*>(created(new CFrameWnd, L"KORVEL"));
    window->ShowWindow(SW_SHOW);
    return window;
  }();
  return frame;
}

CWnd* acedGetAcadDwgView() {
  static CWnd* view = [] {
    const AcGePoint3d screen = korvel::sysVarPoint(L"SCREENSIZE");
    auto* window = new CWnd;
    window->Create(nullptr, L"", WS_CHILD | WS_VISIBLE,
                   RECT{0, 0, static_cast<LONG>(screen.x), static_cast<LONG>(screen.y)}, acedGetAcadFrame(), 0);
    return window;
  }();
  return view;
}

CWnd* acedGetAcadDockCmdLine() {
  static CWnd* line = created(new CommandLineWindow, L"命令行");
  return line;
}

CWnd* acedGetAcadTextCmdLine() {
  static CWnd* text = created(new CommandLineWindow, L"文本窗口");
  return text;
}
