#include "terminal_codeset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include "ed/printf.h"
#include "rx/text_codec.h"

namespace korvelcad {
namespace {

// The locale's codeset when text at a terminal is turned into it; empty when
// it goes as UTF-8. The program's own locale stays as it is: only the
// reading of lines at the terminal sets it.
const std::string& terminalCodeset() {
  static const std::string codeset = [] {
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return std::string();
    const std::string name = ::nl_langinfo_l(CODESET, locale);
    ::freelocale(locale);
    if (name == "UTF-8" || name == "ANSI_X3.4-1968") return std::string();
    const iconv_t known = ::iconv_open(name.c_str(), "UTF-8");
    if (known == reinterpret_cast<iconv_t>(-1)) return std::string();
    ::iconv_close(known);
    return name;
  }();
  return codeset;
}

}  // namespace

std::string shownOn(std::FILE* stream, std::string_view utf8) {
  const std::string& codeset = terminalCodeset();
  if (codeset.empty() || !::isatty(::fileno(stream))) return std::string(utf8);
  return korvelUtf8ToCodeset(utf8, codeset.c_str());
}

void showCommandLineInTerminalCodeset() {
  if (terminalCodeset().empty() || !::isatty(STDOUT_FILENO)) return;
  korvel::setOutputSink([](const std::wstring& text) {
    const std::string bytes = korvelUtf8ToCodeset(korvelToUtf8(text), terminalCodeset().c_str());
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
  });
}

std::wstring typedLine(std::string_view bytes) {
  const std::string& codeset = terminalCodeset();
  return codeset.empty() ? korvelNameFromBytes(bytes) : korvelNameFromCodeset(bytes, codeset.c_str());
}

}  // namespace korvelcad
