#pragma once
// Text of DXF files: UTF-8 with control characters written as "^" escapes
// ("^J" for a line feed, "^ " for "^"), numbers in their shortest exact form.
#include <string>
#include <string_view>

#include "rx/types.h"

namespace korvel::dxf {

// Appends the UTF-8 form of wide text, control characters escaped.
void appendEncoded(std::string& out, std::wstring_view text);
// Decodes a value line into wide text (caret escapes and \U+XXXX undone).
// Invalid UTF-8 bytes are taken as Latin-1 characters.
void decodeInto(std::wstring& out, std::string_view line);
void appendDouble(std::string& out, double value);
// The value of a hex digit, or -1.
int hexDigit(char c);
void appendInt(std::string& out, long long value);
void appendHex(std::string& out, unsigned long long value);

}  // namespace korvel::dxf
