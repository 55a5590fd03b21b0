#pragma once
// Connects dialogs and boxes to the command line: their "@" actions are
// read from the same script as the prompts' answers, and what they show is
// printed in the same stream, each on a line of its own.
#include <string>

#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "ui/typed_input.h"
#include "win/operations.h"

namespace korvel {

class CommandLineActions : public KorvelInputSource, public KorvelTypedInput {
 public:
  std::optional<std::wstring> peekAction() override;
  void takeAction() override;
  bool interactive() const override;
  std::optional<KorvelTyped> takeTyped() override;
  // In a script an action that cannot be carried out ends the run, as a
  // request that failed does.
  void rejectAction(const std::wstring& action, const std::wstring& reason) override;
  void requestFailed(const std::wstring& reason) override;
};

class CommandLineOutput : public KorvelOutputSink {
 public:
  void printLine(std::wstring_view line) override;
};

// Makes both active for its lifetime, and prints the operations handed to
// other programs (ShellExecute) through the same output.
class DialogConnection {
 public:
  DialogConnection() : input_(actions_), output_(lines_), operations_(korvelShow) {}

 private:
  CommandLineActions actions_;
  CommandLineOutput lines_;
  KorvelInputScope input_;
  KorvelOutputScope output_;
  KorvelOperationPrinterScope operations_;
};

}  // namespace korvel
