#pragma once
// The boxes the copy workers of setup and Pinnow show, owned by their
// dialog, with the system's text for the last error first.
#include <string>

class CWnd;

// A source folder (with its trailing backslash) that cannot be searched:
// IDABORT, IDRETRY or IDIGNORE.
int AskMissingSourceFolder(CWnd* owner, const wchar_t* caption, const std::wstring& folder);
// A folder that cannot be created: IDRETRY or IDCANCEL.
int AskFolderNotCreated(CWnd* owner, const wchar_t* caption, const std::wstring& folder);
