#pragma once
// CDlgThreeDimenBar: the bar "三维视角", docked at the right or left edge of the main frame, with nine compass
// buttons in a 3 by 3 grid (the plan view in the middle) and a viewpoint button; each types its command on the
// command line of the current drawing. The module keeps one bar from the first THREEDIMENBAR until it unloads.
#include <span>

#include "ui/button.h"
#include "ui/control_bar.h"

struct ThreeDimenButton {
  UINT id;
  const wchar_t* caption;
  RECT rect;
  const wchar_t* command;  // sent as typed, its trailing blank ending the command name
};

class CDlgThreeDimenBar : public CAcUiDockControlBar {
 public:
  static std::span<const ThreeDimenButton> Buttons();

  // The control bar's own Create stays callable beside the bar's.
  using CAcUiDockControlBar::Create;
  // Makes the bar's window in the parent, under the module's resources.
  BOOL Create(CWnd* parent, const wchar_t* title);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CButton m_buttons[10];
};

// THREEDIMENBAR: prints the command's title and shows the bar, made and docked at the first call.
void CmdThreeDimenBar();
// The module's bar; null until the first THREEDIMENBAR.
CDlgThreeDimenBar* ThreeDimenBar();
// Hides and deletes the bar, when there is one (the module's unload).
void DeleteThreeDimenBar();
