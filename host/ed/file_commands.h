#pragma once
// The file commands' view of the current drawing (see file_commands.cpp).
#include <string>

namespace korvel {
// The drawing's title as the terminal's command prompt shows it, with "*"
// while it has changes not yet saved.
std::wstring drawingLabel();
// Whether the current drawing has changes not yet saved.
bool drawingHasUnsavedChanges();
}  // namespace korvel
