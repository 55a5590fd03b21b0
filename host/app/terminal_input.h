#pragma once
// korvelcad at a terminal: lines are read with GNU readline, so the arrow
// keys edit the line and walk through the lines typed before (kept in a
// history file). Esc alone and Ctrl-C cancel what is asking (they give the
// line "*cancel*", as in a script); Ctrl-C at the empty command prompt only
// prints the cancel, and while a command works without asking it is the
// break that acedUsrBrk reports. An Esc typed while a command works
// cancels the prompt it asks next (key_watch.h). F1 runs HELP. Ctrl-D at an
// empty line is QUIT at the command prompt and cancels what asks elsewhere;
// the input ends only when the session is ended from outside: the terminal
// hung up, or SIGTERM (terminal_signals.h, which also keeps the terminal's
// mode across Ctrl-Z and `fg`). Lines are read, and what the command line
// shows is written, in the codeset of the user's locale (terminal_codeset.h).
//
// The prompt is the line the output stands at; when other output (a
// dialog's printout, a message) came after the newest prompt, the prompt is
// shown again on a line of its own. While a dialog or a box waits, the
// prompt is "> " after the dialog's caption.
#include <optional>
#include <string>

#include "ed/cmdline.h"
#include "key_watch.h"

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
  void inputEnds() override { keys_.stop(); }

 private:
  std::optional<std::wstring> readLineAfter(const KeysTyped& typed);

  std::string historyFile_;
  KeyWatch keys_;
};

}  // namespace korvelcad
