#pragma once
// A top-level window that records the commands its child controls send.
#include <string>
#include <vector>

#include "ui/wnd.h"

class ParentWindow : public CWnd {
 public:
  ParentWindow() { Create(L"", L"parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0); }
  // "id code" per WM_COMMAND that the child did not handle itself.
  std::vector<std::wstring> commands;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    commands.push_back(std::to_wstring(LOWORD(wParam)) + L" " + std::to_wstring(HIWORD(wParam)));
    return TRUE;
  }
};
