#include "ed/printf.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "ed/output_line.h"
#include "rx/resbuf.h"
#include "rx/text_codec.h"
#include "ui/cstring.h"

namespace korvel {
namespace {
OutputSink& currentSink() {
  static OutputSink sink;
  return sink;
}
}  // namespace

OutputSink setOutputSink(OutputSink sink) {
  OutputSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

namespace {
std::wstring lineTail;
bool freshLine = false;

void track(const std::wstring& text) {
  const size_t lineEnd = text.find_last_of(L'\n');
  lineTail = lineEnd == std::wstring::npos ? lineTail + text : text.substr(lineEnd + 1);
}
}  // namespace

const std::wstring& outputLineTail() { return lineTail; }

void noteFreshLine() {
  freshLine = true;
  lineTail.clear();
}

void writeOutput(const std::wstring& text) {
  if (text.empty()) return;
  if (std::exchange(freshLine, false) && text[0] == L'\n') return writeOutput(text.substr(1));
  track(text);
  if (currentSink()) return currentSink()(text);
  std::string bytes = korvelToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void writeLine(const std::wstring& line) {
  writeOutput(L"\n" + line + L"\n");
  noteFreshLine();
}
}  // namespace korvel

int acutPrintf(const ACHAR* format, ...) {
  va_list args;
  va_start(args, format);
  std::wstring text = korvelFormatV(format, args);
  va_end(args);
  korvel::writeOutput(text);
  return static_cast<int>(text.size());
}

int acedPrompt(const ACHAR* text) {
  if (text) korvel::writeOutput(text);
  return RTNORM;
}
