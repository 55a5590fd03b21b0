#pragma once
// What a text shows of the control codes written into it, as CAD programs
// show them in every kind that holds text (a text, an attribute and its
// definition, a paragraph text, a dimension's and a multileader's): %%c the
// diameter sign, %%d the degree sign, %%p the plus-minus sign, %%% a per
// cent sign, %%nnn (three digits) the character of that number, 127, 128
// and 129 being the degree, plus-minus and diameter signs of the shape
// fonts drawings are written with, and %%u and %%o, which switch lines
// under and over the text on and off, no character (acdbTextRuns gives the
// stretches they switch). Codes in capitals mean the same. Any other %%
// shows as written.
#include <string>
#include <string_view>
#include <vector>

std::wstring acdbDecodeTextCodes(std::wstring_view text);

// A stretch of what a text shows, and whether the lines over and under the
// text are switched on along it.
struct AcDbTextRun {
  std::wstring shown;
  bool overline = false;
  bool underline = false;
};

// What a text shows, in the stretches between the codes that switch its
// lines on and off (none switched on at its start); a stretch between two
// switches that shows nothing is left out. Their words together are what
// acdbDecodeTextCodes gives.
std::vector<AcDbTextRun> acdbTextRuns(std::wstring_view text);
