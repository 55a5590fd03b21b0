#include "db/mtext_lines.h"

#include <algorithm>

#include "db/textmetric.h"

namespace {

// A space that joins two words: \~ in the contents, a space once the lines are broken.
constexpr wchar_t kJoiningSpace = L'\u00A0';

bool isFullWidth(wchar_t c) { return acdbIsFullWidth(static_cast<char32_t>(c)); }

// Whether a line may end before s[k]: after a space, or beside a CJK or full-width character.
bool breaksBefore(std::wstring_view s, size_t k) {
  if (s[k] == L' ') return false;
  return s[k - 1] == L' ' || isFullWidth(s[k]) || isFullWidth(s[k - 1]);
}

// The end of the line that begins at `start`: the last place it may end
// where it is still no wider than `width` (its spaces at the end not
// counted), or, when even the first is wider, that first place.
size_t lineEnd(std::wstring_view s, const std::vector<double>& advances, size_t start, double width) {
  const double room = width * (1.0 + 1e-9);
  size_t fits = start;
  double advance = 0.0, inked = 0.0;  // to the end of what was read; to its last character that is not a space
  for (size_t k = start; k < s.size(); ++k) {
    if (k > start && breaksBefore(s, k)) {
      if (inked > room) return fits > start ? fits : k;
      fits = k;
    }
    advance += advances[k];
    if (s[k] != L' ') inked = advance;
  }
  return inked > room && fits > start ? fits : s.size();
}

// The line of the paragraph's characters [start, end), in runs of one look each.
AcDbMTextLine lineOf(const AcDbMTextContents& contents, const AcDbMTextParagraph& p,
                     const std::vector<double>& advances, size_t start, size_t end) {
  AcDbMTextLine line;
  if (start == end) line.height = contents.formats[p.look].height;
  for (size_t from = start; from < end;) {
    AcDbMTextRun run;
    run.format = contents.formats[p.looks[from]];
    size_t k = from;
    for (; k < end && p.looks[k] == p.looks[from]; ++k) {
      run.text += p.text[k] == kJoiningSpace ? L' ' : p.text[k];
      run.advance += advances[k];
    }
    line.width += run.advance;
    line.height = std::max(line.height, run.format.height);
    line.runs.push_back(std::move(run));
    from = k;
  }
  return line;
}

void appendBroken(std::vector<AcDbMTextLine>& lines, const AcDbMTextContents& contents, const AcDbMTextParagraph& p,
                  double width) {
  std::vector<double> advances(p.text.size());
  for (size_t k = 0; k < p.text.size(); ++k) advances[k] = contents.formats[p.looks[k]].advance(p.text[k]);
  size_t start = 0;
  do {
    const size_t end = width > 0.0 ? lineEnd(p.text, advances, start, width) : p.text.size();
    size_t inked = end;
    while (inked > start && p.text[inked - 1] == L' ') --inked;
    lines.push_back(lineOf(contents, p, advances, start, inked));
    start = end;
    while (start < p.text.size() && p.text[start] == L' ') ++start;
  } while (start < p.text.size());
  lines.back().endsColumn = p.endsColumn;
}

}  // namespace

std::vector<AcDbMTextLine> acdbMTextFormattedLines(std::wstring_view contents, double height, double width) {
  const AcDbMTextContents read = acdbReadMTextContents(contents, height);
  std::vector<AcDbMTextLine> lines;
  for (const AcDbMTextParagraph& paragraph : read.paragraphs) appendBroken(lines, read, paragraph, width);
  return lines;
}

std::vector<std::wstring> acdbMTextLines(std::wstring_view contents, double height, double width) {
  std::vector<std::wstring> words;
  for (const AcDbMTextLine& line : acdbMTextFormattedLines(contents, height, width)) {
    std::wstring& shown = words.emplace_back();
    for (const AcDbMTextRun& run : line.runs) shown += run.text;
  }
  return words;
}
