#pragma once
// printf-style formatting of wide text by the desktop framework's rules for
// wide formats: %s and %c take wide arguments, %S and %C (or %hs, %hc) narrow
// UTF-8 ones, %ls and %lc wide. Numbers follow the C library. The C library's
// own wide printf is not used because its %s means a narrow string on Linux.
// acutPrintf, CString::Format and every other wide formatter of the host go
// through here.
#include <cstdarg>
#include <string>

namespace korvel {
std::wstring formatV(const wchar_t* format, va_list args);
std::wstring format(const wchar_t* format, ...);
}  // namespace korvel
