#include "db/textmetric.h"

bool acdbIsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

double acdbTextWidth(std::wstring_view text, double height, double widthFactor) {
  double units = 0.0;
  for (wchar_t c : text) units += acdbIsFullWidth(static_cast<char32_t>(c)) ? 1.0 : 0.6;
  return units * height * widthFactor;
}
