#pragma once
// The tools module's hot keys: the grave accent zooms in and TAB zooms out about the cursor. Only characters
// typed at the command line or into the drawing view are taken, so both keys stay usable in dialogs and text
// editors while the module is loaded.
#include "ui/messages.h"
#include "win/base_types.h"

// TRUE when the message was a hot key, which it then consumed.
BOOL ToolsMessageFilter(MSG* pMsg);
