#include "ui/write_failure.h"

#include <string>

#include "ui/input_source.h"
#include "ui/output_sink.h"

void korvelWriteFailed(std::wstring_view kind, std::wstring_view file, std::wstring_view reason) {
  const std::wstring line = L"无法写入" + std::wstring(kind) + L" \"" + std::wstring(file) + L"\": " + std::wstring(reason);
  korvelShow(line);
  korvelInputSource().requestFailed(line);
}
