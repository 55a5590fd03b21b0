// The lines a paragraph text shows, from its contents: its formatting codes
// taken out, the control codes of texts turned into the signs they stand
// for, stacks apart from what comes before them, and a code left unclosed
// ending with its paragraph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/mtext_lines.h"

namespace {

struct Row {
  const char* what;
  std::wstring contents;
  std::vector<std::wstring> lines;
};

const Row kRows[] = {
    {"a diameter sign", L"%%c70", {L"\u230070"}},
    {"a degree sign", L"45%%d", {L"45\u00B0"}},
    {"a plus-minus sign", L"31.83%%p0.1", {L"31.83\u00B10.1"}},
    {"a per cent sign", L"35.00%%%", {L"35.00%"}},
    {"codes in capitals", L"%%C70 45%%D %%P0.1", {L"\u230070 45\u00B0 \u00B10.1"}},
    {"characters by number, and the shape fonts' degree, plus-minus and diameter signs",
     L"%%065 90%%127 %%1280.1 %%1292.0000", {L"A 90\u00B0 \u00B10.1 \u23002.0000"}},
    {"the switches of lines under and over the text", L"%%u道路%%U %%o宽度%%O", {L"道路 宽度"}},
    {"a %% of no code", L"%%x 50%%", {L"%%x 50%%"}},
    {"a stacked fraction after its whole number", L"1\\S1#2;", {L"1 1/2"}},
    {"a stacked fraction after a space", L"1 \\S1/2;", {L"1 1/2"}},
    {"a tolerance after its number", L"75\\S0^-0.05;", {L"75 0 -0.05"}},
    {"a lower index after its letter", L"A\\S^1;", {L"A 1"}},
    {"a stack unclosed, ending with its paragraph", L"\\S1/2 inch\\PSecond paragraph",
     {L"1/2 inch", L"Second paragraph"}},
    {"a colour unclosed, ending with its paragraph", L"{\\C1invidunt ut labore}\\Pet dolore\\Pmagna",
     {L"", L"et dolore", L"magna"}},
    {"a height unclosed, not closed by a later paragraph's \";\"", L"\\H2x\\Nnext;more\nlast",
     {L"", L"next;more", L"last"}},
};

TEST(MTextLines, CodesStacksAndUnclosedCodesShowAsCadProgramsShowThem) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(acdbMTextLines(row.contents, 2.0, 0.0), row.lines);
  }
}

}  // namespace
