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
// Invalid UTF-8 bytes are taken as Latin-1 characters; false when there were any.
bool decodeInto(std::wstring& out, std::string_view line);
// The Windows code page a $DWGCODEPAGE value names ("ANSI_936": 936), or 0
// for a name not known.
int codePageOf(std::string_view dwgCodePage);
// The code page of a drawing that names none, or one not known.
inline constexpr int kDefaultCodePage = 1252;
// Decodes a value line of a file whose text is in `codePage` (0: the
// default). Files of releases before 2007 (`legacy`) hold text in their code
// page; later ones hold UTF-8, and a line that is not is taken in the code page.
void decodeInto(std::wstring& out, std::string_view line, int codePage, bool legacy);
void appendDouble(std::string& out, double value);
// The value of a hex digit, or -1.
int hexDigit(char c);
void appendInt(std::string& out, long long value);
void appendHex(std::string& out, unsigned long long value);

}  // namespace korvel::dxf
