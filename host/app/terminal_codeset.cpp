/*
 * Converts text between UTF-8 and the locale's codeset for the terminal, where an empty codeset
 * name means that no codeset conversion is made.
 */
#include "terminal_codeset.h"

#include <unistd.h>

#include "ed/printf.h"
#include "rx/text_codec.h"

namespace korvelcad {

std::string shownOn(std::FILE* stream, std::string_view utf8) {
  const std::string& codeset = korvelLocaleCodeset();
  if (codeset.empty() || !::isatty(::fileno(stream))) return std::string(utf8);
  return korvelUtf8ToCodeset(utf8, codeset.c_str());
}

void showCommandLineInTerminalCodeset() {
  if (korvelLocaleCodeset().empty() || !::isatty(STDOUT_FILENO)) return;
  // The sink outlives this call, so it captures nothing and asks for the codeset at each write.
  korvel::setOutputSink([](const std::wstring& text) {
    const std::string bytes = korvelUtf8ToCodeset(korvelToUtf8(text), korvelLocaleCodeset().c_str());
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // A prompt ends without a newline, so it could otherwise stay in the buffer.
    std::fflush(stdout);
  });
}

std::wstring typedLine(std::string_view bytes) {
  const std::string& codeset = korvelLocaleCodeset();
  return codeset.empty() ? korvelNameFromBytes(bytes) : korvelNameFromCodeset(bytes, codeset.c_str());
}

}  // namespace korvelcad
