#pragma once
// The one place where the modules' paths become Linux paths: "\\" becomes
// "/", and a path that does not exist under its exact name is looked up
// component by component without regard to case. A path that does not exist
// at all keeps the case-matched part that does exist and the rest as given,
// so a new file lands in the existing folder whatever case the caller wrote.
#include <string>

// The path to hand to the system, as UTF-8.
std::string korvelMapPath(const wchar_t* path);
std::wstring korvelMapPathW(const wchar_t* path);
