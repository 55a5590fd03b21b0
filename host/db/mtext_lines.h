#pragma once
// The lines a paragraph text shows: its paragraphs (db/mtext_format.h), each
// broken into lines no wider than the text's width where a space or a CJK
// or full-width character allows (a word longer than the width keeps its own
// line), each character taking the room its look gives it by the host's
// text metric. A line is a run of pieces of one look each.
#include <string>
#include <string_view>
#include <vector>

#include "db/mtext_format.h"

struct AcDbMTextRun {
  std::wstring text;
  AcDbMTextFormat format;
  double advance = 0.0;  // the room its characters take along the line
};

struct AcDbMTextLine {
  std::vector<AcDbMTextRun> runs;
  double width = 0.0;       // the room its characters take, its spaces at its end not counted
  double height = 0.0;      // of its tallest character; on an empty line, of the look in force
  bool endsColumn = false;  // the last line before a column break
};

// `width` 0 (or less) breaks no paragraph; `height` is the text's own.
std::vector<AcDbMTextLine> acdbMTextFormattedLines(std::wstring_view contents, double height, double width);
// The words of each of those lines.
std::vector<std::wstring> acdbMTextLines(std::wstring_view contents, double height, double width);
