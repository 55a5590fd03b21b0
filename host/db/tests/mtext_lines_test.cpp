// The lines a paragraph text shows, from its contents: its formatting codes
// taken out, the control codes of texts turned into the signs they stand
// for, stacks apart from what comes before them, a code whose ";" is missing
// taking what it can read; and the look each piece of a line takes from
// the codes before it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "db/mtext_lines.h"

namespace {

// One text and the plain lines expected from it; `what` names the row in a failure message.
struct Row {
  const char* what;
  std::wstring contents;
  std::vector<std::wstring> lines;
};

// A stack is set off by one space if none is there: "1\S1#2;" and "1 \S1/2;" both give "1 1/2".
// "#" shows as "/", and "^" as a space between the two parts. A character number takes three
// digits, so "%%1280.1" is 128 and then "0.1". Without its ";", a code takes the value it can read
// and the rest is shown: "\H2.5xABC" leaves "ABC". A font name has no such end, so it runs on to
// the end of its group.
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
    {"a colour without its \";\", the words after it shown", L"{\\C1invidunt ut labore}\\Pet dolore\\Pmagna",
     {L"invidunt ut labore", L"et dolore", L"magna"}},
    {"a colour without its \";\" in a group amid the words", L"Lorem {\\C1invidunt ut labore} sed diam voluptua",
     {L"Lorem invidunt ut labore sed diam voluptua"}},
    {"a height, a width and a slant without their \";\"", L"\\H2.5xABC \\W0.8DE\\Q15FG", {L"ABC DEFG"}},
    {"a font without its \";\", ending with its group", L"{\\fArial|b1Plant} trees", {L" trees"}},
    {"a height unclosed, not closed by a later paragraph's \";\"", L"\\H2x\\Nnext;more\nlast",
     {L"", L"next;more", L"last"}},
};

TEST(MTextLines, CodesStacksAndUnclosedCodesShowAsCadProgramsShowThem) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    // A width of 0 turns wrapping off, so the lines come from the breaks in the contents alone.
    EXPECT_EQ(acdbMTextLines(row.contents, 2.0, 0.0), row.lines);
  }
}

// A piece of a line and its look: the text's own unless a code says otherwise (height 2, colour by layer).
struct Piece {
  std::wstring text;
  double height = 2.0;
  double widthFactor = 1.0;
  double obliqueDegrees = 0.0;
  double tracking = 1.0;
  bool underline = false, overline = false, strikethrough = false;
  int colorIndex = 256;  // 256: the text's own; -1: the true colour `rgb`
  // Red, green and blue from the top byte down, the reverse of the number in the contents:
  // 16711680 is 0xFF0000 there and 0x0000FF here, both blue. Compared only when colorIndex is
  // negative.
  Adesk::UInt32 rgb = 0;
};

// One text and the look expected of each piece, line by line. A piece lists only what differs from
// the text's own look.
struct LookRow {
  const char* what;
  std::wstring contents;
  double width;  // at which the paragraphs break; 0 none
  std::vector<std::vector<Piece>> lines;
  // Left empty, no width is checked; otherwise it needs one entry for each line, since it is
  // indexed by line.
  std::vector<double> widths = {};  // of each line, where the row measures them
};

// The expected widths count 0.6 of the height for each character, times the tracking: "A" at
// height 2 is 1.2, "B" at height 6 is 3.6, and "BC" at tracking 2 is 2 × 1.2 × 2 = 4.8. In the row
// broken at 5, "AB", a space and the taller "CD" would need 2.4 + 1.2 + 4.8 = 8.4, so "CD" moves
// to its own line; the spaces at the breaks count in neither the text nor the width. An "x" after
// a height or width factor multiplies the value in force: 0.5 and then "\W2x" gives 1.
const LookRow kLookRows[] = {
    {"a colour index from where it is given", L"AB\\C1;CD", 0, {{{L"AB"}, {.text = L"CD", .colorIndex = 1}}}},
    {"a true colour, its number blue, green and red from the top", L"A\\c16711680;B", 0,
     {{{L"A"}, {.text = L"B", .colorIndex = -1, .rgb = 0x0000FF}}}},
    {"a height three times the one in force, its line as tall as it and wider by it", L"A\\H3x;B", 0,
     {{{L"A"}, {.text = L"B", .height = 6}}}, {1.2 + 3.6}},
    {"a headline's height and colour ending with its group, kept over its paragraph",
     L"{\\H1.4x;\\C1;Title}\\PBody", 0,
     {{{.text = L"Title", .height = 2.8, .colorIndex = 1}}, {{L"Body"}}}},
    {"an absolute height and a width factor, relative to the one in force", L"\\H5;\\W0.5;A\\W2x;B", 0,
     {{{.text = L"A", .height = 5, .widthFactor = 0.5}, {.text = L"B", .height = 5, .widthFactor = 1}}}},
    {"a slant and a tracking, a line wider by its tracking", L"\\Q15;A\\T2;BC", 0,
     {{{.text = L"A", .obliqueDegrees = 15}, {.text = L"BC", .obliqueDegrees = 15, .tracking = 2}}}, {1.2 + 4.8}},
    {"lines under, over and through, each on and off", L"\\LA\\l\\OB\\o\\KC\\kD", 0,
     {{{.text = L"A", .underline = true}, {.text = L"B", .overline = true}, {.text = L"C", .strikethrough = true},
       {L"D"}}}},
    {"a colour without its \";\", the words after it in it and after its group in the text's own",
     L"Lorem {\\C1invidunt} sed", 0, {{{L"Lorem "}, {.text = L"invidunt", .colorIndex = 1}, {L" sed"}}}},
    {"a paragraph broken at the widths its heights give: the taller word alone on its line",
     L"AB {\\H2x;CD} EF", 5, {{{L"AB"}}, {{.text = L"CD", .height = 4}}, {{L"EF"}}}, {2.4, 4.8, 2.4}},
    {"a colour by layer and by block is the text's own", L"\\C1;A\\C256;B\\C1;C\\C0;D", 0,
     {{{.text = L"A", .colorIndex = 1}, {L"B"}, {.text = L"C", .colorIndex = 1}, {L"D"}}}},
};

// Compares one run with its expected piece. The table gives slants in degrees and the run holds
// radians, hence the conversion and the small tolerance.
void expectPiece(const AcDbMTextRun& run, const Piece& piece) {
  EXPECT_EQ(run.text, piece.text);
  const AcDbMTextFormat& f = run.format;
  EXPECT_DOUBLE_EQ(f.height, piece.height);
  EXPECT_DOUBLE_EQ(f.text.widthFactor, piece.widthFactor);
  EXPECT_NEAR(f.text.oblique, piece.obliqueDegrees * M_PI / 180, 1e-12);
  EXPECT_DOUBLE_EQ(f.text.tracking, piece.tracking);
  EXPECT_EQ(f.text.underline, piece.underline);
  EXPECT_EQ(f.text.overline, piece.overline);
  EXPECT_EQ(f.text.strikethrough, piece.strikethrough);
  // The index picks the check: 256 for by layer, a negative one for a true colour, any other for a
  // colour index. By block in the contents is also expected to come out as by layer.
  if (piece.colorIndex == 256) {
    EXPECT_TRUE(f.color.isByLayer());
  } else if (piece.colorIndex < 0) {
    EXPECT_TRUE(f.color.isByColor());
    EXPECT_EQ(f.color.rgb(), piece.rgb);
  } else {
    EXPECT_TRUE(f.color.isByACI());
    EXPECT_EQ(f.color.colorIndex(), piece.colorIndex);
  }
}

TEST(MTextLines, PiecesTakeTheLookTheirCodesGive) {
  for (const LookRow& row : kLookRows) {
    SCOPED_TRACE(row.what);
    const std::vector<AcDbMTextLine> lines = acdbMTextFormattedLines(row.contents, 2.0, row.width);
    // The counts of lines and runs are asserted before anything is indexed by them; a mismatch
    // ends the whole test, leaving the later rows unchecked.
    ASSERT_EQ(lines.size(), row.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      ASSERT_EQ(lines[i].runs.size(), row.lines[i].size());
      double tallest = 0.0;
      for (size_t k = 0; k < lines[i].runs.size(); ++k) {
        expectPiece(lines[i].runs[k], row.lines[i][k]);
        tallest = std::max(tallest, row.lines[i][k].height);
      }
      // A line is as tall as its tallest run: heights 2 and 6 give 6. A line with no pieces would
      // be expected to have height 0.
      EXPECT_DOUBLE_EQ(lines[i].height, tallest);
      if (!row.widths.empty()) {
        EXPECT_NEAR(lines[i].width, row.widths[i], 1e-12);
      }
    }
  }
}

}  // namespace
