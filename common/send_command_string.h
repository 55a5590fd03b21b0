#pragma once
// What a docked bar's button or menu item does: types a command string on the command line of the current drawing.
#include "ui/cstring.h"

// Focuses the command line and queues the string (echoed, its trailing blank ending the command name) in the
// current document under a write lock, then makes that document current again; nothing when no drawing is open.
// With `cancelRunning`, two Esc typed into the text command window first cancel the command running there.
void SendCommandString(const CString& command, bool cancelRunning = false);
