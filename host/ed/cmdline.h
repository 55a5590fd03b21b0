#pragma once
// The command line: where prompts take their answers from, and the loop
// that runs typed commands.
//
// Answers come, in this order, from the values that acedCommand hands to
// the host command it runs, from text queued by sendStringToExecute, and
// from the input source (a script or the terminal). A script line
// "drag x,y" is a cursor sample, told to the input-point monitors; a line
// starting with "@" acts on a dialog and is taken only by takeAction().
// A jig or a drag asks for cursor samples too: they are answers to it.
#include <cstdio>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ge/point3d.h"
#include "rx/resbuf.h"
#include "ui/typed_input.h"

namespace korvel {

class InputSource {
 public:
  virtual ~InputSource() = default;
  // The next line without its line end; none at the end of input.
  virtual std::optional<std::wstring> readLine() = 0;
  // Whether answers are printed after their prompts (a script), or the user
  // already sees what they typed (a terminal).
  virtual bool echoes() const = 0;
  // Nothing more is read (QUIT): a source that reads keys ahead stops, so
  // that what is typed from now on is left to the program that reads next.
  virtual void inputEnds() {}
  // Why the input ended before its end (reading it failed), the reason the
  // run ends with; empty when it ended at its end.
  virtual std::wstring readFailure() const { return {}; }
};

// Lines of a script or of the terminal (UTF-8; a line may name a file, so
// bytes that are not UTF-8 are kept, as korvelNameFromBytes keeps them).
// Comment lines ("; text") are skipped, and so is a byte-order mark at the
// start (Windows editors write one). Reading that fails ends the input with
// `unreadable` as its failure. A stream that reads through a C stream
// (std::cin reads through stdin) takes that as `file`: such a stream sees a
// read that fails as the end of its input, and only the C stream keeps the
// error.
class LineSource : public InputSource {
 public:
  LineSource(std::istream& in, bool echoes, std::wstring unreadable = L"cannot read the script",
             std::FILE* file = nullptr)
      : in_(in), echoes_(echoes), unreadable_(std::move(unreadable)), file_(file) {}
  std::optional<std::wstring> readLine() override;
  bool echoes() const override { return echoes_; }
  std::wstring readFailure() const override {
    return in_.bad() || (file_ && std::ferror(file_)) ? unreadable_ : std::wstring();
  }

 private:
  std::istream& in_;
  bool echoes_;
  std::wstring unreadable_;
  std::FILE* file_;
  bool atStart_ = true;
};

struct Answer {
  enum class Kind { kText, kEnter, kCancel, kName, kPicks, kAction, kSample };
  Kind kind = Kind::kCancel;
  std::wstring text;
  // The cursor (UCS) of a sample.
  AcGePoint3d cursor;
  ads_name name = {0, 0};
  // Handed over by acedCommand rather than typed.
  bool argument = false;
};

// A host command: runs by reading its answers through the prompt functions.
using HostCommand = std::function<void()>;

class CommandLine {
 public:
  static CommandLine& instance();

  // The source is not owned. Setting one starts a new run: the failure and
  // the end of input are cleared.
  void setSource(InputSource* source);
  bool echoes() const { return source_ && source_->echoes() && quiet_ == 0; }
  bool interactive() const { return source_ && !source_->echoes(); }

  // The next answer for a prompt. At the end of input, and after a failure,
  // every prompt is answered with a cancel. Cursor samples are told to the
  // input-point monitors, and are answers themselves only when samples is set.
  Answer next(bool samples = false);
  // Returns the rest of a line to be read next (a blank ends a string that
  // may not contain blanks).
  void pushBack(const std::wstring& text);
  // The next "@" line when it is what follows, else none; takeAction
  // consumes it.
  std::optional<std::wstring> peekAction();
  std::optional<std::wstring> takeAction();
  // The next line of the input when it is not an action, taken: `*cancel*`
  // (Esc) or any other line, for a dialog or a box to refuse or answer.
  // None when an action is next, answers are queued, or the input has ended.
  std::optional<KorvelTyped> takeTyped();
  // Whether a dialog, box or chooser is what waits for the line being read.
  bool awaitingAction() const { return awaitingAction_; }
  void queueTyped(const std::wstring& text);
  // Esc typed into a command-line window: the prompt that asks next is
  // cancelled, as Esc at the keyboard would cancel it.
  void queueCancel();

  // Ends the run: nothing more is read, and the reason is kept for the exit.
  void fail(const std::wstring& reason);
  // Input that no prompt can take: its message is printed. A script's run
  // ends there with the reason; at a terminal the line is refused and the
  // session goes on. True when it goes on.
  bool refuse(const std::wstring& message, const std::wstring& reason);
  bool failed() const { return !failure_.empty(); }
  const std::wstring& failure() const { return failure_; }
  bool ended() const { return ended_; }
  // Ends the session as the end of input does (QUIT): the command loop stops
  // and every prompt still asking is cancelled.
  void quit();
  // Whether the line being read is a command name at the command prompt.
  bool readingCommand() const { return readingCommand_; }

  // Prompt text and the echo of answers; both stay silent while a host
  // command runs from acedCommand with CMDECHO 0.
  void prompt(const std::wstring& text);
  void echo(const std::wstring& text);
  // The last line of the newest prompt, as a terminal shows it again when
  // other output has come after it.
  const std::wstring& promptLine() const { return promptLine_; }

  // Runs a command by the name the user typed ("_" and "." prefixes
  // ignored): a registered command, else a host command, else the command
  // of an alias (ed/aliases.h). False for an unknown name, after the host's
  // message.
  bool runCommand(const std::wstring& typed);
  // Reads and runs commands until the input ends or the run fails.
  void runCommandLoop();
  // A host command is one undo step unless it is not `undoable` (UNDO and
  // U themselves, which work on the steps).
  void registerHostCommand(const std::wstring& name, HostCommand command, bool undoable = true);
  // The names of the host's own commands, in registration order.
  std::vector<std::wstring> hostCommandNames() const;
  // The undo depth at which the running command's own steps begin: UNDO
  // neither ends nor takes back a group opened outside it. 0 at the
  // command prompt.
  int commandUndoDepth() const { return commandUndoDepths_.empty() ? 0 : commandUndoDepths_.back(); }

  // Runs a host command with these answers first (acedCommand). RTNORM,
  // RTCAN when it was cancelled, RTERROR for an unknown command.
  int runWithArguments(const resbuf* args);

  // Whether a cancel reached a prompt during the current command.
  void noteCancel() { cancelled_ = true; }
  // Drops what acedCommand still had to give, when a host command refused
  // one of its values.
  void dropArguments() { arguments_.clear(); }
  // Whether the last answer was the last value acedCommand handed over: a
  // command whose list ended there finishes without asking the user more.
  bool argumentsEndedWithLastAnswer() const { return lastFromArguments_ && arguments_.empty(); }
  bool lastAnswerWasArgument() const { return lastFromArguments_; }

 private:
  std::optional<std::wstring> readRaw();
  std::optional<std::wstring> peekRaw();
  // The source's next line; a source that could not be read further fails the run.
  std::optional<std::wstring> readSource();
  void runNamed(const std::wstring& globalName, const std::function<void()>& body, bool undoable);
  // A registered or host command of that name; false when there is none.
  bool runNamedCommand(const std::wstring& name, bool global);

  struct Registered {
    std::wstring name;
    HostCommand command;
    bool undoable = true;
  };

  InputSource* source_ = nullptr;
  std::deque<std::wstring> lookahead_;
  std::deque<Answer> typed_;
  std::deque<Answer> arguments_;
  std::vector<Registered> hostCommands_;
  std::vector<int> commandUndoDepths_;
  std::wstring failure_;
  bool ended_ = false;
  bool cancelled_ = false;
  bool lastFromArguments_ = false;
  int quiet_ = 0;
  std::wstring promptLine_;
  bool awaitingAction_ = false;
  bool readingCommand_ = false;
};

// Text of a number as the host echoes it: the shortest that reads back.
std::wstring numberText(double value);
std::wstring pointText(const AcGePoint3d& p);

}  // namespace korvel

int acedCommand(int rtype, ...);
int acedCmd(const resbuf* rbp);
