#pragma once
// How the desktop programs (setup, KORVEL, uninstall, Pinnow) run:
//   PROGRAM [--registry FILE] [--script FILE|-]
// The script holds the user's actions on the program's dialogs and boxes, one
// a line ("@click 1000", "@set 1009 D:\KORVEL", "@msgbox yes"...); lines
// starting with ";" and empty lines are skipped. It is read a line at a time
// as the dialogs ask, so a pipe ("-" is standard input) can drive a program
// step by step. Without a script the user types the actions at the
// terminal; with no terminal either, every dialog ends at once and every box
// takes its default button.
#include <functional>
#include <istream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ui/input_source.h"
#include "ui/typed_input.h"

// The script's lines, read as the dialogs and boxes ask for them (the worker
// threads that show boxes included). At a terminal a box is shown before its
// answer is read, and a line typed without "@" answers it by a button's name
// or first letter.
class KorvelScriptInput : public KorvelInputSource, public KorvelTypedInput {
 public:
  explicit KorvelScriptInput(std::istream& script, bool atTerminal = false)
      : script_(script), atTerminal_(atTerminal) {}
  std::optional<std::wstring> peekAction() override;
  void takeAction() override;
  void rejectAction(const std::wstring& action, const std::wstring& reason) override;
  bool interactive() const override { return atTerminal_; }
  std::optional<KorvelTyped> takeTyped() override;
  int rejectedCount() const;
  // The lines that nothing asked for: the rest of the script.
  std::vector<std::wstring> leftOver();

 private:
  // Reads up to the next line that is neither empty nor a comment; false at the end.
  bool fill();

  std::istream& script_;
  const bool atTerminal_;
  mutable std::mutex mutex_;
  std::optional<std::wstring> next_;
  int rejected_ = 0;
};

// Runs a desktop program: reads its command line (a usage line on standard
// error and status 2 when it is wrong), makes the registry file and the script
// active, gives boxes without a caption the name of the program's file
// without its extension, and runs `body`. The exit status is 0 when the
// script was followed to its end, 1 with the reason on standard error when an
// action could not be taken or was left over.
int korvelRunDesktopProgram(const char* name, int argc, char** argv, const std::function<void()>& body);
