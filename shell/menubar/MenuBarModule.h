#pragma once
// The menu bar module's life: its reactor joins the editor and its command KORVELMENU (local name "KORVEL", group
// KORVELMENUMODEL) is registered at load; at unload the group goes and the reactor, with the bar, is deleted.
#include "shell/menubar/CCmdReactor.h"

void InitMenuBarApplication();
void UnloadMenuBarApplication();
// KORVELMENU: shows the bar (nothing without a reactor).
void CmdKorvelMenu();
// The module's reactor; null before the load and after the unload.
CCmdReactor* MenuBarReactor();
