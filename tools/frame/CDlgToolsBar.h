#pragma once
// CDlgToolsBar: the tool bar "工具箱一" of TOOLSBOX, a bar docked at the right or left edge of the main frame
// with one column of 22 buttons; each types one of the tools' commands on the command line of the current
// drawing. The module keeps one bar from the first TOOLSBOX until it is unloaded.
#include <span>

#include "ui/button.h"
#include "ui/control_bar.h"

struct ToolsBarButton {
  UINT id;
  const wchar_t* caption;
  const wchar_t* command;  // sent as typed, its trailing blank ending the command name
};

class CDlgToolsBar : public CAcUiDockControlBar {
 public:
  // The buttons, top to bottom.
  static std::span<const ToolsBarButton> Buttons();

  // The control bar's own Create stays callable beside the bar's.
  using CAcUiDockControlBar::Create;
  // Makes the bar's window in the parent, under the module's resources; 1 on success, 0 on failure.
  int Create(CWnd* parent, LPCTSTR title);
  // Types the command string on the current drawing's command line; nothing when no drawing is open.
  void SendCommand(CString cmd);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CButton m_buttons[22];
};

// TOOLSBOX: shows the bar, made and docked at the first call.
void ToolsBox();
// The module's bar; null until the first TOOLSBOX.
CDlgToolsBar* ToolsBar();
// Hides and deletes the bar, when there is one (the module's unload).
void DeleteToolsBar();
