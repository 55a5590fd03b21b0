#include "db/mtext_lines.h"

#include <cwchar>

#include "db/text_codes.h"
#include "db/textmetric.h"

namespace {

// A space that joins two words: \~ in the contents, a space once the lines are broken.
constexpr wchar_t kJoiningSpace = L'\u00A0';

// A stack's two parts, as the line shows them: "1/2" for 1/2 and 1#2, "A B"
// for A^B, standing apart from what the line holds before it ("1 1/2", not
// "11/2", for 1\S1#2;).
void appendStack(std::wstring& line, std::wstring_view stack) {
  std::wstring shown;
  for (wchar_t c : stack) shown += c == L'#' ? L'/' : c == L'^' ? L' ' : c;
  const auto space = [](wchar_t c) { return c == L' ' || c == kJoiningSpace; };
  if (!line.empty() && !shown.empty() && !space(line.back()) && !space(shown.front())) line += L' ';
  line += shown;
}

// Where the value of a code that begins at s[from] ends: at its ";", or, in a
// code left unclosed, at the end of its paragraph (the \P, \N or \X or the
// line feed that ends it), so that the paragraphs after it still show.
size_t valueEnd(std::wstring_view s, size_t from) {
  for (size_t k = from; k < s.size(); ++k) {
    if (s[k] == L';' || s[k] == L'\n') return k;
    if (s[k] != L'\\' || k + 1 >= s.size()) continue;
    if (s[k + 1] == L'P' || s[k + 1] == L'N' || s[k + 1] == L'X') return k;
    ++k;
  }
  return s.size();
}

// The contents' paragraphs, formatting codes taken out and the control
// codes of texts turned into what they show.
std::vector<std::wstring> paragraphsOf(std::wstring_view s) {
  std::vector<std::wstring> paragraphs(1);
  for (size_t k = 0; k < s.size(); ++k) {
    const wchar_t c = s[k];
    if (c == L'{' || c == L'}') continue;
    if (c == L'\n') {
      paragraphs.emplace_back();
      continue;
    }
    if (c != L'\\' || k + 1 >= s.size()) {
      paragraphs.back() += c;
      continue;
    }
    const wchar_t code = s[++k];
    if (code == L'P' || code == L'N' || code == L'X') {
      paragraphs.emplace_back();
    } else if (code == L'~') {
      paragraphs.back() += kJoiningSpace;
    } else if (code == L'\\' || code == L'{' || code == L'}') {
      paragraphs.back() += code;
    } else if (code != L'\0' && std::wcschr(L"ACcFfHQTWpS", code)) {
      // A code that takes a value.
      const size_t end = valueEnd(s, k + 1);
      if (code == L'S') appendStack(paragraphs.back(), s.substr(k + 1, end - k - 1));
      k = end < s.size() && s[end] == L';' ? end : end - 1;
    }
    // Any other code (\L \l \O \o \K \k: lines under, over and through) shows nothing.
  }
  for (std::wstring& paragraph : paragraphs) paragraph = acdbDecodeTextCodes(paragraph);
  return paragraphs;
}

bool isFullWidth(wchar_t c) { return acdbIsFullWidth(static_cast<char32_t>(c)); }

// Whether a line may end before s[k]: after a space, or beside a CJK or full-width character.
bool breaksBefore(std::wstring_view s, size_t k) {
  if (s[k] == L' ') return false;
  return s[k - 1] == L' ' || isFullWidth(s[k]) || isFullWidth(s[k - 1]);
}

// The end of the line that begins at `start`: the last place it may end
// where it is still no wider than `width` (its spaces at the end not
// counted), or, when even the first is wider, that first place.
size_t lineEnd(std::wstring_view s, size_t start, double height, double width) {
  const double room = width * (1.0 + 1e-9);
  size_t fits = start;
  double advance = 0.0, inked = 0.0;  // to the end of what was read; to its last character that is not a space
  for (size_t k = start; k < s.size(); ++k) {
    if (k > start && breaksBefore(s, k)) {
      if (inked > room) return fits > start ? fits : k;
      fits = k;
    }
    advance += acdbTextWidth(s.substr(k, 1), height);
    if (s[k] != L' ') inked = advance;
  }
  return inked > room && fits > start ? fits : s.size();
}

void appendBroken(std::vector<std::wstring>& lines, std::wstring_view paragraph, double height, double width) {
  size_t start = 0;
  do {
    const size_t end = width > 0.0 ? lineEnd(paragraph, start, height, width) : paragraph.size();
    std::wstring line(paragraph.substr(start, end - start));
    line.erase(line.find_last_not_of(L' ') + 1);
    for (wchar_t& c : line)
      if (c == kJoiningSpace) c = L' ';
    lines.push_back(std::move(line));
    start = end;
    while (start < paragraph.size() && paragraph[start] == L' ') ++start;
  } while (start < paragraph.size());
}

}  // namespace

std::vector<std::wstring> acdbMTextLines(std::wstring_view contents, double height, double width) {
  std::vector<std::wstring> lines;
  for (const std::wstring& paragraph : paragraphsOf(contents)) appendBroken(lines, paragraph, height, width);
  return lines;
}
