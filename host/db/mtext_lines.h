#pragma once
// The lines a paragraph text shows: its contents with the formatting codes
// taken out (a code whose value lacks its ";" ends with its paragraph) and
// the control codes of texts turned into what they show (db/text_codes.h),
// broken into paragraphs where the contents end one (\P, a line
// feed, a column break \N, the \X between a dimension's text above and
// below its line), and each paragraph broken into lines no wider than the
// text's width by the host's text metric, where a space or a CJK or
// full-width character allows (a word longer than the width keeps its own
// line). Stacked text (\S) shows on the line apart from what comes before
// it: "1/2" for 1/2 and 1#2, "A B" for A^B.
#include <string>
#include <string_view>
#include <vector>

// `width` 0 (or less) breaks no paragraph.
std::vector<std::wstring> acdbMTextLines(std::wstring_view contents, double height, double width);
