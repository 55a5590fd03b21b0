#pragma once
// The host's text metric. There are no real fonts: a character advances
// height × width factor × 1.0 when it is CJK or full width, × 0.6
// otherwise, and a line's box is as tall as the text height. Extents, text
// widths and table sizes all follow from it, the same everywhere.
#include <string_view>

bool acdbIsFullWidth(char32_t c);
// The advance of a line of text.
double acdbTextWidth(std::wstring_view text, double height, double widthFactor = 1.0);
