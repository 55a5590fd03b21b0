#pragma once
// Where everything a user would see of dialogs and boxes is printed: dialogs
// opened and closed, message boxes with their buttons and the answer taken,
// file and folder choosers. One line per call, UTF-8 on standard output by
// default; tests install a KorvelCapturedOutput.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class KorvelOutputSink {
 public:
  virtual ~KorvelOutputSink() = default;
  virtual void printLine(std::wstring_view line) = 0;
};

class KorvelStdoutSink : public KorvelOutputSink {
 public:
  void printLine(std::wstring_view line) override;
};

class KorvelCapturedOutput : public KorvelOutputSink {
 public:
  void printLine(std::wstring_view line) override;
  std::vector<std::wstring> lines() const;
  // All lines joined with '\n'.
  std::wstring text() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::wstring> lines_;
};

KorvelOutputSink& korvelOutputSink();
KorvelOutputSink* korvelSetOutputSink(KorvelOutputSink* sink);
// Prints one line to the active sink.
void korvelShow(std::wstring_view line);

class KorvelOutputScope {
 public:
  explicit KorvelOutputScope(KorvelOutputSink& sink) : previous_(korvelSetOutputSink(&sink)) {}
  ~KorvelOutputScope() { korvelSetOutputSink(previous_); }
  KorvelOutputScope(const KorvelOutputScope&) = delete;
  KorvelOutputScope& operator=(const KorvelOutputScope&) = delete;

 private:
  KorvelOutputSink* previous_;
};
