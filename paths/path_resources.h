#pragma once
// The path dialogs' templates among the module's resources, and the
// module's resources pushed on the document manager while a dialog shows.
#include "win/base_types.h"

// Registers the templates of the path dialogs under the module.
void AddPathTemplates(HINSTANCE module);
