#pragma once
// Opens a document or a shortcut through the shell, shown maximised, as the
// desktop programs do for readme.txt and the per-release shortcuts. Kept apart
// from the dialogs' headers, which number the show commands themselves.
#include <string>

// `verb` null is the default verb; `folder` empty is no working folder.
void ShellOpenMaximised(const wchar_t* verb, const std::wstring& file, const std::wstring& folder);
