#pragma once
// The desktop CAD host's standard command aliases: an alias of the system's commands may not take one of them.
#include "ui/array.h"

// Empties the list and appends the 216 standard aliases in their order.
void GetAutoCADAliases(CStringArray& list);
