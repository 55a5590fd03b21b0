#include "ed/printf.h"

#include <cstdarg>
#include <cstdio>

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

void writeOutput(const std::wstring& text) {
  if (currentSink()) return currentSink()(text);
  std::string bytes = korvelToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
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
