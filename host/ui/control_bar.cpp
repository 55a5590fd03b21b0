#include "ui/control_bar.h"

#include <algorithm>
#include <cwchar>
#include <set>
#include <vector>

#include "ui/dialog_view.h"
#include "ui/input_source.h"
#include "ui/menuxp.h"
#include "ui/messages.h"
#include "ui/output_sink.h"
#include "ui/window_styles.h"

namespace {

// The bars that exist, in the order they were made.
std::vector<CControlBar*>& bars() {
  static std::vector<CControlBar*> all;
  return all;
}

// The bars printed since they were last hidden: a bar prints what it shows when it appears, as a dialog does
// when it opens.
std::set<const CControlBar*>& printedBars() {
  static std::set<const CControlBar*> printed;
  return printed;
}

const wchar_t* SideName(DWORD side) {
  switch (side) {
    case CBRS_ALIGN_TOP:
      return L"docked at the top";
    case CBRS_ALIGN_LEFT:
      return L"docked at the left";
    case CBRS_ALIGN_RIGHT:
      return L"docked at the right";
    case CBRS_ALIGN_BOTTOM:
      return L"docked at the bottom";
    default:
      return L"floating";
  }
}

void PrintBar(CControlBar& bar) {
  CString title;
  bar.GetWindowText(title);
  korvelShow(L"[bar] " + title.str() + L", " + SideName(bar.korvelDockedSide()));
  std::vector<std::wstring> lines;
  korvel_ui::DialogView().show(bar, 0, lines);
  for (const std::wstring& line : lines) korvelShow(line);
  printedBars().insert(&bar);
}

std::vector<CControlBar*> VisibleBars() {
  std::vector<CControlBar*> visible;
  for (CControlBar* bar : bars())
    if (bar->GetSafeHwnd() && (bar->GetStyle() & WS_VISIBLE)) visible.push_back(bar);
  return visible;
}

// "@menu ...": the menu bar of a visible bar takes it.
bool MenuAction(const KorvelAction& action, std::wstring& whyNot) {
  whyNot = L"no visible bar has a menu bar";
  for (CControlBar* bar : VisibleBars())
    for (CWnd* child : bar->children())
      if (auto* menuBar = dynamic_cast<CMenuBarXP*>(child); menuBar && menuBar->IsWindowVisible())
        return menuBar->korvelUserAction(action, {}, whyNot);
  return false;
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
  printedBars().erase(this);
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
  if (!bar || !bar->GetSafeHwnd()) return;
  const bool wasVisible = bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (!show) {
    printedBars().erase(bar);
    return;
  }
  if (!wasVisible || !printedBars().contains(bar)) PrintBar(*bar);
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
  if (action && action->verb == L"menu") return MenuAction(*action, whyNot);
  if (action && action->verb == L"show" && action->rest.empty()) {
    const std::vector<CControlBar*> visible = VisibleBars();
    for (CControlBar* bar : visible) PrintBar(*bar);
    whyNot = L"no dialog or bar is shown";
    return !visible.empty();
  }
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
  for (CControlBar* bar : VisibleBars()) {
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
