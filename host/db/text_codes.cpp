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

// What the text shows; `switched(code)` is called where %%o or %%u (either
// case, given as 'o' or 'u') switches a line, after what shows before it has
// been added to `shown`.
template <class Switched>
void decode(std::wstring_view text, std::wstring& shown, Switched switched) {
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
      case L'U': switched(L'u'); break;
      case L'o':
      case L'O': switched(L'o'); break;
      default: shown += text[k]; continue;
    }
    k += 2;
  }
}

}  // namespace

std::wstring acdbDecodeTextCodes(std::wstring_view text) {
  std::wstring shown;
  decode(text, shown, [](wchar_t) {});
  return shown;
}

std::vector<AcDbTextRun> acdbTextRuns(std::wstring_view text) {
  std::vector<AcDbTextRun> runs(1);
  std::wstring shown;
  decode(text, shown, [&](wchar_t code) {
    AcDbTextRun next = runs.back();
    runs.back().shown = shown;
    shown.clear();
    (code == L'o' ? next.overline : next.underline) ^= true;
    if (runs.back().shown.empty())
      runs.back() = next;
    else
      runs.push_back(next);
  });
  runs.back().shown = std::move(shown);
  if (runs.back().shown.empty()) runs.pop_back();
  return runs;
}
