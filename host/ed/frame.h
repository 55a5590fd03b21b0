#pragma once
// The host's stand-in windows: the main window that dialogs take as their
// parent, and the command-line windows that modules type into. Characters
// sent to a command-line window (WM_CHAR) are typed at the command line: a
// blank or Enter ends a word, Esc drops what was typed so far and cancels
// the prompt that asks next (the running command), as Esc at the keyboard.
#include "ui/control_bar.h"
#include "ui/wnd.h"

// The main frame, which docks control bars.
CFrameWnd* acedGetAcadFrame();
// The drawing view: a child of the main window whose client area is the screen (SCREENSIZE pixels), where tips
// are placed.
CWnd* acedGetAcadDwgView();
CWnd* acedGetAcadDockCmdLine();
CWnd* acedGetAcadTextCmdLine();
