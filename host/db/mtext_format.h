#pragma once
// A paragraph text's contents as CAD programs read them: its paragraphs,
// each the characters it shows with the look its inline codes give each of
// them. A paragraph ends at \P, a line feed, the \X between a dimension's
// text above and below its line, or a column break \N. The codes:
//   \C and \c   the colour, an index (0 and 256: the text's own) or a true
//               colour (its number holding blue, green and red from the top)
//   \H          the height, in drawing units or, ending in "x", times the one in force
//   \W          the width factor, as it or times the one in force ("x")
//   \Q          the slant, in degrees from upright
//   \T          the tracking, a factor on the spacing of the characters
//   \L \l, \O \o, \K \k   lines under, over and through the characters, on and off
//   \A \F \f \p the alignment, the font and the paragraph's settings: not drawn
//   \S          a stack, shown apart from what comes before it: "1/2" for 1/2
//               and 1#2, "A B" for A^B
//   \~          a space that joins two words; \\ \{ \} the characters themselves
//   { }         a group: what its codes set ends with it
// A code's value ends at its ";". A code whose ";" is missing takes what it
// can read as its value (\C1 the number 1, \H2x the factor 2) and the text
// after it shows; a font, a paragraph's settings and a stack, whose values
// are text, end where their group or paragraph ends or another code begins.
// The control codes of texts (db/text_codes.h) show what they stand for.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "db/color.h"
#include "db/world_draw.h"

// The look of a paragraph text's characters.
struct AcDbMTextFormat {
  double height = 0.0;  // in drawing units
  AcGiTextFormat text;  // their width factor, slant, tracking and lines
  AcCmColor color;      // by layer: the text's own colour
  // The room a character takes along its line, by the host's text metric.
  double advance(wchar_t c) const;
  bool operator==(const AcDbMTextFormat&) const = default;
};

struct AcDbMTextParagraph {
  std::wstring text;             // a space that joins two words is U+00A0
  std::vector<uint32_t> looks;   // each character's look, an index into the contents' formats
  uint32_t look = 0;             // the look in force where the paragraph begins
  bool endsColumn = false;       // ended by a column break
};

struct AcDbMTextContents {
  std::vector<AcDbMTextFormat> formats;
  std::vector<AcDbMTextParagraph> paragraphs;
};

// The contents of a paragraph text whose own height is `height`.
AcDbMTextContents acdbReadMTextContents(std::wstring_view contents, double height);
