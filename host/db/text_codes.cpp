#include "db/text_codes.h"

namespace {

constexpr wchar_t kDiameter = L'\u2300';
constexpr wchar_t kDegree = L'\u00B0';
constexpr wchar_t kPlusMinus = L'\u00B1';

// The character %%nnn stands for.
wchar_t numbered(int number) {
  switch (number) {
    case 127: return kDegree;
    case 128: return kPlusMinus;
    case 129: return kDiameter;
    default: return static_cast<wchar_t>(number);
  }
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

std::wstring acdbDecodeTextCodes(std::wstring_view text) {
  std::wstring shown;
  shown.reserve(text.size());
  for (size_t k = 0; k < text.size(); ++k) {
    if (text.compare(k, 2, L"%%") != 0 || k + 2 >= text.size()) {
      shown += text[k];
      continue;
    }
    if (k + 4 < text.size() && isDigit(text[k + 2]) && isDigit(text[k + 3]) && isDigit(text[k + 4])) {
      // %%000 stands for no character a text can hold.
      if (const wchar_t c = numbered((text[k + 2] - L'0') * 100 + (text[k + 3] - L'0') * 10 + (text[k + 4] - L'0')))
        shown += c;
      k += 4;
      continue;
    }
    switch (text[k + 2]) {
      case L'c':
      case L'C': shown += kDiameter; break;
      case L'd':
      case L'D': shown += kDegree; break;
      case L'p':
      case L'P': shown += kPlusMinus; break;
      case L'%': shown += L'%'; break;
      case L'u':
      case L'U':
      case L'o':
      case L'O': break;
      default: shown += text[k]; continue;
    }
    k += 2;
  }
  return shown;
}
