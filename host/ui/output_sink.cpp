#include "ui/output_sink.h"

#include <atomic>
#include <cstdio>

#include "rx/text_codec.h"

namespace {
KorvelStdoutSink stdoutSink;
std::atomic<KorvelOutputSink*> activeSink{&stdoutSink};
std::mutex stdoutMutex;
}  // namespace

void KorvelStdoutSink::printLine(std::wstring_view line) {
  std::string bytes = korvelToUtf8(line);
  bytes += '\n';
  std::lock_guard lock(stdoutMutex);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

void KorvelCapturedOutput::printLine(std::wstring_view line) {
  std::lock_guard lock(mutex_);
  lines_.emplace_back(line);
}

std::vector<std::wstring> KorvelCapturedOutput::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::wstring KorvelCapturedOutput::text() const {
  std::lock_guard lock(mutex_);
  std::wstring all;
  for (const auto& l : lines_) {
    if (!all.empty()) all += L'\n';
    all += l;
  }
  return all;
}

KorvelOutputSink& korvelOutputSink() { return *activeSink.load(); }

KorvelOutputSink* korvelSetOutputSink(KorvelOutputSink* sink) { return activeSink.exchange(sink ? sink : &stdoutSink); }

void korvelShow(std::wstring_view line) { korvelOutputSink().printLine(line); }
