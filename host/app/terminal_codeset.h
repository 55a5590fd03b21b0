#pragma once
// What korvelcad shows on a terminal, and the lines typed there, in the
// codeset of the user's locale (korvelLocaleCodeset: GBK under zh_CN.GBK).
// korvelcad's text is UTF-8; on its way to a terminal it is turned into that
// codeset, and a line typed at the terminal is decoded from it. Where the
// locale's text is UTF-8, text goes as UTF-8, as it does to a file or a pipe
// whatever the locale; a script's lines are UTF-8 whatever the locale.
#include <cstdio>
#include <string>
#include <string_view>

namespace korvelcad {

// UTF-8 text as `stream` shows it: in the locale's codeset when the stream
// is a terminal.
std::string shownOn(std::FILE* stream, std::string_view utf8);
// The command line's output (ed/printf.h) goes to standard output as
// shownOn gives it.
void showCommandLineInTerminalCodeset();
// The text of a line typed at the terminal, decoded from the locale's
// codeset; a byte that does not decode is kept as a name's byte
// (korvelNameFromBytes), since the line may name a file.
std::wstring typedLine(std::string_view bytes);

}  // namespace korvelcad
