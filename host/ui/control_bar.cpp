#include "ui/control_bar.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "ui/input_source.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

// The bars that exist, in the order they were made.
std::vector<CControlBar*>& bars() {
  static std::vector<CControlBar*> all;
  return all;
}

DWORD SideOfDockBar(UINT dockBarId) {
  switch (dockBarId) {
    case AFX_IDW_DOCKBAR_TOP:
      return CBRS_ALIGN_TOP;
    case AFX_IDW_DOCKBAR_LEFT:
      return CBRS_ALIGN_LEFT;
    case AFX_IDW_DOCKBAR_RIGHT:
      return CBRS_ALIGN_RIGHT;
    case AFX_IDW_DOCKBAR_BOTTOM:
      return CBRS_ALIGN_BOTTOM;
    default:
      return 0;
  }
}

}  // namespace

CControlBar::CControlBar() { bars().push_back(this); }

CControlBar::~CControlBar() {
  auto& all = bars();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool CControlBar::korvelDock(DWORD side) {
  side &= CBRS_ALIGN_ANY;
  if (!side || !(side & dockStyle_)) return false;
  dockedSide_ = side;
  return true;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
  if (bar && bar->GetSafeHwnd()) bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, LPCRECT) {
  if (bar) bar->korvelDock(dockBarId ? SideOfDockBar(dockBarId) : bar->GetEnabledAlignment());
}

BOOL CAdUiDockControlBar::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                                 UINT id, CCreateContext*) {
  return CControlBar::Create(className, windowName, style, rect, parent, id);
}

int CAdUiDockControlBar::OnCreate(LPCREATESTRUCT) { return 0; }

LRESULT CAdUiDockControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) return OnCreate(nullptr);
  return CControlBar::WindowProc(message, wParam, lParam);
}

void CAdUiDockControlBar::DockControlBar(DWORD side, LPCRECT) { korvelDock(side); }

void CAdUiDockControlBar::RestoreControlBar(UINT, CRect*) {}

LPCTSTR AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON) { return L"KorvelWnd"; }

bool korvelControlBarAction(const std::wstring& line, std::wstring& whyNot) {
  auto action = korvelParseAction(line);
  std::wstring fields[2];
  if (!action || (!action->fields(2, fields) && !action->fields(1, fields))) {
    whyNot = L"not an action on a control";
    return false;
  }
  wchar_t* end = nullptr;
  const long id = std::wcstol(fields[0].c_str(), &end, 10);
  if (fields[0].empty() || *end) {
    whyNot = L"the control id is not a number";
    return false;
  }
  // A copy: a click may make or delete bars.
  const std::vector<CControlBar*> visible = bars();
  for (CControlBar* bar : visible) {
    if (!bar->GetSafeHwnd() || !(bar->GetStyle() & WS_VISIBLE)) continue;
    CWnd* control = bar->GetDlgItem(static_cast<int>(id));
    if (!control) continue;
    if (!control->IsWindowEnabled()) {
      whyNot = L"control " + fields[0] + L" is disabled";
      return false;
    }
    return control->korvelUserAction(*action, {fields[0], fields[1]}, whyNot);
  }
  whyNot = L"no visible bar has a control " + fields[0];
  return false;
}
