#pragma once
// What a text shows of the control codes written into it, as CAD programs
// show them in every kind that holds text (a text, an attribute and its
// definition, a paragraph text, a dimension's and a multileader's): %%c the
// diameter sign, %%d the degree sign, %%p the plus-minus sign, %%% a per
// cent sign, %%nnn (three digits) the character of that number, 127, 128
// and 129 being the degree, plus-minus and diameter signs of the shape
// fonts drawings are written with, and %%u and %%o, which switch lines
// under and over the text on and off, nothing. Codes in capitals mean the
// same. Any other %% shows as written.
#include <string>
#include <string_view>

std::wstring acdbDecodeTextCodes(std::wstring_view text);
