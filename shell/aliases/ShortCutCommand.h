#pragma once
// The alias editor's module: its resources (the dialog template under the module's own handle) and its one
// command, PLOMSHORTCUT in the group PLOMSHORTCUT.
#include "win/base_types.h"

HINSTANCE TamblinResources();
void AddTamblinResources();

void InitTamblinApplication();
void UnloadTamblinApplication();
// PLOMSHORTCUT: prints its title and runs the alias dialog under the module's resources (popped also when the
// dialog ends by an exception).
void CmdPlomShortcut();
