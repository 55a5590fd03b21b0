#pragma once
// Module resources: each module registers its string table (and its dialog
// templates, see ui/dialog_template.h) under its own handle, since modules
// reuse the same ids (win/module.h gives out the handles). Look-ups search
// the current resource module first (AfxSetResourceHandle, as a module's
// resource override sets it), then every module in the order it was named.
#include "win/module.h"

void korvelAddString(HINSTANCE module, UINT id, const wchar_t* text);
// The text of string `id`, or null when no module has it.
const wchar_t* korvelFindString(UINT id);

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
