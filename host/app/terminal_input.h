#pragma once
// korvelcad at a terminal: lines are read with GNU readline, so the arrow
// keys edit the line and walk through the lines typed before (kept in a
// history file). Esc alone and Ctrl-C cancel what is asking (they give the
// line "*cancel*", as in a script); Ctrl-C at the empty command prompt only
// prints the cancel, and while a command works without asking it is the
// break that acedUsrBrk reports. F1 runs HELP. Ctrl-D at an empty line
// is QUIT at the command prompt and cancels what asks elsewhere; the input
// ends only when the terminal does.
//
// The prompt is the line the output stands at; when other output (a
// dialog's printout, a message) came after the newest prompt, the prompt is
// shown again on a line of its own. While a dialog or a box waits, the
// prompt is "> " after the dialog's caption.
#include <optional>
#include <string>

#include "ed/cmdline.h"

namespace korvelcad {

class TerminalInput : public korvel::InputSource {
 public:
  // The history is read from and written to historyFile (none when empty).
  explicit TerminalInput(std::string historyFile);
  ~TerminalInput() override;
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  std::optional<std::wstring> readLine() override;
  bool echoes() const override { return false; }

 private:
  std::string historyFile_;
};

}  // namespace korvelcad
