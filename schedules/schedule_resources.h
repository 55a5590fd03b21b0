#pragma once
// The schedule, fill and terrain dialogs' templates among the module's resources.
#include "win/base_types.h"

void AddScheduleTemplates(HINSTANCE module);
