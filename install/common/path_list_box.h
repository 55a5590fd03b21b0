#pragma once
// The box in which the desktop programs tell what they could not do: a
// heading, then the paths concerned (GBK), one a line; OK, a warning icon.
#include <string>
#include <vector>

class CWnd;

void ShowPathList(CWnd* owner, const wchar_t* caption, const wchar_t* heading, const std::vector<std::string>& paths);
