#pragma once
// The modules the loader starts, in their start order, and the loading and unloading of them.
#include "ui/cstring.h"
#include "win/wintypes.h"

// True when AutoCAD lists a loaded application of that name (locale-aware, without regard to case).
BOOL IsModuleLoaded(const CString& name);
// Loads each module of the list from the loader's own folder that is not loaded yet; a file that is missing or
// fails to load is passed over.
void LoadProductModules();
// Unloads the modules from "tarvoSoft.arx" on, the last loaded first; the base library and Pellmark stay.
void UnloadProductModules();
// The folder of the loader's own module file, with its trailing separator.
CString LoaderFolder();
