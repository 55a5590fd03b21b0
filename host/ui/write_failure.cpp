#include "ui/write_failure.h"

#include <string>

#include "ui/failed_line.h"

void korvelWriteFailed(std::wstring_view kind, std::wstring_view file, std::wstring_view reason) {
  korvelFailedLine(L"无法写入" + std::wstring(kind) + L" \"" + std::wstring(file) + L"\": " + std::wstring(reason));
}
