#include "ed/colordialog.h"

#include <cwchar>

#include "ed/printf.h"
#include "ui/input_source.h"

Adesk::Boolean acedSetColorDialog(int& colour, Adesk::Boolean allowMetaColor, int) {
  acutPrintf(L"\n[选择颜色] <%d>", colour);
  KorvelInputSource& source = korvelInputSource();
  const auto line = source.peekAction();
  const auto action = line ? korvelParseAction(*line) : std::nullopt;
  if (!action || action->verb != L"color") {
    acutPrintf(L" *取消*");
    return Adesk::kFalse;
  }
  source.takeAction();
  wchar_t* end = nullptr;
  const long index = std::wcstol(action->rest.c_str(), &end, 10);
  const long lowest = allowMetaColor ? 0 : 1, highest = allowMetaColor ? 256 : 255;
  if (action->rest.empty() || *end != L'\0' || index < lowest || index > highest) {
    source.rejectAction(*line, L"no colour index");
    return Adesk::kFalse;
  }
  colour = static_cast<int>(index);
  return Adesk::kTrue;
}
