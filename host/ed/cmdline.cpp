/*
 * Collects the answers that commands ask for and runs commands by name. next() takes answers from
 * the arguments of a running acedCommand first, then from text queued by modules, then from the
 * source's lines through the lookahead. runCommandLoop() takes command names from it, runCommand()
 * resolves them, and runNamed() wraps the run in an undo step and the editor's notifications.
 * runWithArguments() nests commands by swapping the argument queue and restoring it afterwards.
 * The loop stops once ended_ is set or a failure is recorded.
 */
#include "ed/cmdline.h"

#include <charconv>
#include <cstdarg>
#include <string_view>
#include <utility>

#include "db/database.h"
#include "ed/aliases.h"
#include "ed/cmdstack.h"
#include "ed/docman.h"
#include "ed/editor.h"
#include "ed/file_commands.h"
#include "ed/frame.h"
#include "ed/hostcmds.h"
#include "ed/inputparse.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "ed/winmsgfilter.h"
#include "ge/drawing_bound.h"
#include "rx/nocase.h"
#include "rx/text_codec.h"

namespace korvel {

std::optional<std::wstring> LineSource::readLine() {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string line;
  while (std::getline(in_, line)) {
    // The exchange comes first in the test, so the flag drops on the first line whatever it holds,
    // and a mark further down stays text.
    if (std::exchange(atStart_, false) && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::wstring text = korvelNameFromBytes(line);
    std::wstring t = trim(text);
    // Only comment lines are passed over. A blank line is returned, because next() makes an Enter
    // of it.
    if (!t.empty() && t[0] == L';') continue;
    return text;
  }
  return std::nullopt;
}

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale: 0.1 gives "0.1", but 100000 gives "1e+05", so a reader of this text must accept
// exponents.
std::wstring numberText(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return korvelFromUtf8(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

std::wstring pointText(const AcGePoint3d& p) {
  return numberText(p.x) + L"," + numberText(p.y) + L"," + numberText(p.z);
}

namespace {
Answer textAnswer(const std::wstring& text) {
  Answer a;
  a.kind = text.empty() ? Answer::Kind::kEnter : Answer::Kind::kText;
  a.text = text;
  return a;
}

Answer cancelAnswer() { return Answer{}; }

// "@set ...", "@click 1": a dialog action. "@5,5" and "@10<90" are points.
bool isActionLine(const std::wstring& t) {
  // Only an ASCII letter after the "@" makes an action; a lone "@" stays ordinary text.
  return t.size() > 1 && t[0] == L'@' && ((t[1] >= L'a' && t[1] <= L'z') || (t[1] >= L'A' && t[1] <= L'Z'));
}

bool startsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && equalsNoCase(std::wstring_view(text).substr(0, prefix.size()), prefix);
}

// The command prompt at a terminal names the drawing.
std::wstring commandPrompt(bool interactive) {
  const std::wstring label = interactive ? drawingLabel() : L"";
  return label.empty() ? L"\n命令: " : L"\n[" + label + L"] 命令: ";
}
}  // namespace

CommandLine& CommandLine::instance() {
  static CommandLine line;
  // The static's initialiser runs the registration once, on the first call. The line is passed in
  // because a registering function that called instance() itself would re-enter this
  // initialisation.
  static bool registered = (registerHostCommands(line), true);
  (void)registered;
  return line;
}

// Starts afresh: lines read ahead, queued text, failure and end all belong to the former source.
// Arguments of a running acedCommand stay. The pointer is kept for later reads, so the source must
// live until it is replaced.
void CommandLine::setSource(InputSource* source) {
  source_ = source;
  lookahead_.clear();
  typed_.clear();
  failure_.clear();
  ended_ = false;
}

std::optional<std::wstring> CommandLine::readRaw() {
  if (!lookahead_.empty()) {
    std::wstring line = lookahead_.front();
    lookahead_.pop_front();
    return line;
  }
  if (!source_) return std::nullopt;
  return readSource();
}

std::optional<std::wstring> CommandLine::readSource() {
  std::optional<std::wstring> line = source_->readLine();
  if (!line) {
    // No line means either the end of the input or a failed read; only a failed read gives a
    // reason, and that reason stops the command loop.
    if (const std::wstring why = source_->readFailure(); !why.empty()) fail(why);
  }
  return line;
}

// The line stays at the front of the lookahead, so the next readRaw() returns it again. Finding no
// line does not set ended_ here; next() does that when it asks in earnest.
std::optional<std::wstring> CommandLine::peekRaw() {
  if (lookahead_.empty()) {
    if (!source_ || ended_ || failed()) return std::nullopt;
    auto line = readSource();
    if (!line) return std::nullopt;
    lookahead_.push_back(*line);
  }
  return lookahead_.front();
}

void CommandLine::pushBack(const std::wstring& text) { lookahead_.push_front(text); }

void CommandLine::queueTyped(const std::wstring& text) {
  std::wstring word;
  for (wchar_t c : text) {
    if (c == L' ' || c == L'\n' || c == L'\r') {
      // Each separator ends one answer, an empty word being Enter: "LINE  5" queues LINE, Enter
      // and 5. The last word needs no separator after it.
      typed_.push_back(textAnswer(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) typed_.push_back(textAnswer(word));
}

void CommandLine::queueCancel() { typed_.push_back(cancelAnswer()); }

std::optional<std::wstring> CommandLine::peekAction() {
  // Arguments and queued text are answered before any source line, so while they wait a line
  // further back must not be taken out of turn.
  if (!arguments_.empty() || !typed_.empty()) return std::nullopt;
  // The flag is up only while the line is fetched, then returns to its former value, so a peek
  // made during another one does not clear it early.
  const bool outer = std::exchange(awaitingAction_, true);
  auto line = peekRaw();
  awaitingAction_ = outer;
  if (!line || !isActionLine(trim(*line))) return std::nullopt;
  return trim(*line);
}

std::optional<std::wstring> CommandLine::takeAction() {
  auto action = peekAction();
  if (action) {
    // The action is at the front because peekAction() left it in the lookahead.
    lookahead_.pop_front();
    echo(L"\n" + *action);
  }
  return action;
}

std::optional<KorvelTyped> CommandLine::takeTyped() {
  if (!arguments_.empty() || !typed_.empty()) return std::nullopt;
  const bool outer = std::exchange(awaitingAction_, true);
  auto line = peekRaw();
  awaitingAction_ = outer;
  // The counterpart of takeAction(): an action line is left in the lookahead for that method to
  // take.
  if (!line || isActionLine(trim(*line))) return std::nullopt;
  lookahead_.pop_front();
  const std::wstring t = trim(*line);
  echo(L"\n" + t);
  if (equalsNoCase(t, L"*cancel*")) return KorvelTyped{KorvelTyped::Kind::kEscape, t};
  return KorvelTyped{KorvelTyped::Kind::kLine, t};
}

Answer CommandLine::next(bool samples) {
  lastFromArguments_ = false;
  while (!arguments_.empty()) {
    Answer a = arguments_.front();
    arguments_.pop_front();
    // A lone backslash pauses for the user's own answer.
    if (!(a.kind == Answer::Kind::kText && a.text == L"\\")) {
      lastFromArguments_ = true;
      return a;
    }
    // The backslash is used up and the remaining arguments wait. With "0,0", "\" and "5", the
    // first call gives 0,0, the second reads the user's answer and the third gives 5.
    break;
  }
  if (!typed_.empty()) {
    Answer a = typed_.front();
    typed_.pop_front();
    return a;
  }
  for (;;) {
    // Tested only after arguments and queued text, which are still handed out after the end. From
    // then on each call gives a cancel, so a command asking again is not left waiting for input.
    if (failed() || ended_) return cancelAnswer();
    auto line = readRaw();
    if (!line) {
      ended_ = true;
      return cancelAnswer();
    }
    // Keys a module's message filter consumed never reach the command line.
    const std::wstring typed = filterTypedCharacters(*line, acedGetAcadDockCmdLine()->GetSafeHwnd());
    // The size tells a consumed line from a blank one: a line emptied by the filter is skipped,
    // while one that was blank from the start keeps its size and becomes Enter below.
    if (typed.size() != line->size() && trim(typed).empty()) continue;
    line = typed;
    std::wstring t = trim(*line);
    if (t.empty()) return textAnswer(L"");
    if (equalsNoCase(t, L"*cancel*")) return cancelAnswer();
    if (isActionLine(t)) {
      Answer a;
      a.kind = Answer::Kind::kAction;
      a.text = t;
      return a;
    }
    if (startsWithNoCase(t, L"drag ")) {
      // The point may be relative to LASTPOINT and takes the current elevation where it gives none
      // of its own.
      auto p = parsePoint(t.substr(5), sysVarPoint(L"LASTPOINT"), sysVarReal(L"ELEVATION"));
      if (!p || !withinDrawingBound(*p)) {
        if (refuse(L"无效的拖动点。", L"无效的拖动点 \"" + t + L"\"")) continue;
        return cancelAnswer();
      }
      if (AcApDocument* doc = acDocManager->curDocument()) doc->inputPointManager()->notify(*p);
      // The input point manager has been told of the move either way; a caller that wants no
      // samples just gets the next line.
      if (!samples) continue;
      Answer a;
      a.kind = Answer::Kind::kSample;
      a.text = t;
      a.cursor = *p;
      return a;
    }
    // The line goes back untrimmed, since blanks may belong to a text answer; the trimmed copy
    // serves only the tests above.
    return textAnswer(*line);
  }
}

void CommandLine::quit() {
  ended_ = true;
  if (source_) source_->inputEnds();
}

void CommandLine::fail(const std::wstring& reason) {
  // The first reason is kept, so whatever goes wrong afterwards cannot hide it.
  if (failure_.empty()) failure_ = reason;
}

// True means the user can be asked again. False means the failure is recorded and the caller
// should give up its prompt.
bool CommandLine::refuse(const std::wstring& message, const std::wstring& reason) {
  writeOutput(L"\n" + message);
  if (interactive()) return true;
  fail(reason);
  return false;
}

void CommandLine::prompt(const std::wstring& text) {
  // quiet_ is a count, not a flag, so nested quiet runs each undo only their own step. A silenced
  // prompt also leaves promptLine_ as it was.
  if (quiet_ != 0) return;
  writeOutput(text);
  const size_t lineEnd = text.find_last_of(L'\n');
  promptLine_ = lineEnd == std::wstring::npos ? text : text.substr(lineEnd + 1);
}

void CommandLine::echo(const std::wstring& text) {
  if (echoes()) writeOutput(text);
}

void CommandLine::registerHostCommand(const std::wstring& name, HostCommand command, bool undoable) {
  // Registering a name again replaces the command in its old place, so names stay unique without
  // regard to case.
  for (Registered& r : hostCommands_)
    if (equalsNoCase(r.name, name)) {
      r.command = std::move(command);
      r.undoable = undoable;
      return;
    }
  hostCommands_.push_back(Registered{upperCase(name), std::move(command), undoable});
}

std::vector<std::wstring> CommandLine::hostCommandNames() const {
  std::vector<std::wstring> names;
  for (const Registered& r : hostCommands_) names.push_back(r.name);
  return names;
}

namespace {
// Makes a command one undo step of the drawing it starts in: the step
// opens before the command runs and closes, with any group the command
// left open inside it, when it ends. A drawing the command replaces by
// opening another stays alive until the outermost command ends.
class CommandUndoStep {
 public:
  CommandUndoStep(bool undoable, std::vector<int>& depths)
      : db_(undoable ? acdbHostApplicationServices()->workingDatabase() : nullptr), depths_(depths) {
    // Done before the early return, because the destructor releases the hold even when there is no
    // undo step.
    acDocManager->holdReplacedDrawings();
    if (!db_) return;
    // The depth to return to. If it is 0, the step opens group 1; should the command leave two
    // more open, the destructor closes all three.
    outer_ = db_->undoDepth();
    db_->beginUndoGroup();
    depths_.push_back(db_->undoDepth());
  }
  ~CommandUndoStep() {
    if (db_) {
      depths_.pop_back();
      while (db_->undoDepth() > outer_) db_->endUndoGroup();
    }
    // Released last: db_ may be a drawing the command replaced, and the hold keeps it alive while
    // its groups are closed.
    acDocManager->releaseReplacedDrawings();
  }
  CommandUndoStep(const CommandUndoStep&) = delete;
  CommandUndoStep& operator=(const CommandUndoStep&) = delete;

 private:
  // Fixed at the start, so the step closes in the drawing it opened in even if the command makes
  // another one current.
  AcDbDatabase* db_;
  std::vector<int>& depths_;
  int outer_ = 0;
};
}  // namespace

void CommandLine::runNamed(const std::wstring& globalName, const std::function<void()>& body, bool undoable) {
  bool outerCancelled = cancelled_;
  // Cleared so that only a cancel during this command picks its notification; the enclosing
  // command's state is merged back at the end.
  cancelled_ = false;
  acedEditor->notifyCommandWillStart(globalName.c_str());
  bool threw = false;
  {
    // This inner scope closes the undo step before the editor is told how the command ended, so
    // reactors see the groups already closed.
    CommandUndoStep step(undoable, commandUndoDepths_);
    try {
      body();
    } catch (...) {
      // The exception stops here, so a failing command does not end the session; failure takes
      // precedence over a cancel.
      threw = true;
    }
  }
  if (threw) {
    acutPrintf(L"\n命令 %s 失败。", globalName.c_str());
    acedEditor->notifyCommandFailed(globalName.c_str());
  } else if (cancelled_) {
    acedEditor->notifyCommandCancelled(globalName.c_str());
  } else {
    acedEditor->notifyCommandEnded(globalName.c_str());
  }
  cancelled_ = outerCancelled || cancelled_;
}

bool CommandLine::runNamedCommand(const std::wstring& name, bool global) {
  AcEdCommand* c = acedRegCmds->lookupCmd(name.c_str(), global);
  // The flag only decides which kind of name is tried first. Commands of modules come before host
  // commands, so a module can take over a host command's name.
  if (!c) c = acedRegCmds->lookupCmd(name.c_str(), !global);
  if (c) {
    runNamed(c->globalName, c->function, true);
    return true;
  }
  for (const Registered& entry : hostCommands_)
    if (equalsNoCase(entry.name, name)) {
      // A copy, because runNamed() holds references while the command runs, and a command that
      // registers others can move the entries of hostCommands_.
      Registered command = entry;
      runNamed(command.name, command.command, command.undoable);
      return true;
    }
  return false;
}

bool CommandLine::runCommand(const std::wstring& typed) {
  std::wstring name = trim(typed);
  bool global = false;
  // The prefixes may come in any mix and order: "'_.ZOOM" leaves ZOOM, looked up as a global name
  // first.
  while (!name.empty() && (name[0] == L'_' || name[0] == L'.' || name[0] == L'\'')) {
    global = global || name[0] == L'_';
    name.erase(0, 1);
  }
  if (!name.empty()) {
    if (runNamedCommand(name, global)) return true;
    // An alias runs its command when no command has the name itself. An alias of the alias file that names no
    // command is the file's fault: it is said, and the run goes on.
    if (auto command = CommandAliases::instance().commandFor(name)) {
      // The target goes to runNamedCommand(), not back through runCommand(), so an alias of an
      // alias is not followed and two aliases naming each other cannot loop.
      if (!runNamedCommand(*command, global))
        acutPrintf(L"\n命令别名“%s”所指的命令“%s”不存在。", upperCase(name).c_str(), command->c_str());
      return true;
    }
  }
  acutPrintf(L"\n未知命令“%s”。按 F1 查看帮助。", upperCase(trim(typed)).c_str());
  acedEditor->notifyUnknownCommand(name.c_str());
  return false;
}

void CommandLine::runCommandLoop() {
  while (!failed() && !ended_) {
    prompt(commandPrompt(interactive()));
    // Text a module queued (a bar's button, a menu item) was not typed by the script: a command it names that
    // does not exist is answered as unknown, and the run goes on.
    const bool queued = arguments_.empty() && !typed_.empty();
    readingCommand_ = true;
    Answer a = next();
    readingCommand_ = false;
    switch (a.kind) {
      case Answer::Kind::kCancel:
        // next() also gives a cancel when input has ended or failed; only a real cancel is shown,
        // and the loop's condition handles the others.
        if (!ended_ && !failed()) echo(L"*取消*");
        continue;
      case Answer::Kind::kEnter:
        continue;
      case Answer::Kind::kAction: {
        echo(a.text);
        // With no dialog open, an action goes to the controls of the docked bars.
        std::wstring whyNot;
        if (korvelControlBarAction(a.text, whyNot)) continue;
        // The result is not needed: in a script the failure it records ends the loop.
        refuse(L"没有对话框可以接受此操作。", L"没有对话框可以接受 \"" + a.text + L"\"");
        continue;
      }
      default:
        break;
    }
    // A blank ends a command name; what follows is the next input.
    std::wstring text = trim(a.text);
    size_t blank = text.find(L' ');
    if (blank != std::wstring::npos) {
      pushBack(trim(text.substr(blank + 1)));
      text = text.substr(0, blank);
    }
    echo(text);
    // Only an unknown name that a script itself gave is a failure. queued was worked out before
    // next() took the answer, when typed_ still showed where it came from.
    if (!runCommand(text) && !interactive() && !queued) fail(L"未知命令 \"" + text + L"\"");
  }
  writeOutput(L"\n");
}

}  // namespace korvel

namespace korvel {
namespace {

// An acedCommand value as the answer it gives.
std::optional<Answer> answerOf(const resbuf* rb) {
  Answer a;
  a.kind = Answer::Kind::kText;
  switch (rb->restype) {
    case RTSTR:
      // A null string counts as an empty one, which is Enter.
      return textAnswer(rb->resval.rstring ? rb->resval.rstring : L"");
    case RTREAL:
    case RTANG:
    case RTORINT:
      a.text = numberText(rb->resval.rreal);
      return a;
    case RTSHORT:
      a.text = std::to_wstring(rb->resval.rint);
      return a;
    case RTLONG:
      a.text = std::to_wstring(rb->resval.rlong);
      return a;
    case RTPOINT:
      // Only two coordinates are written; the third is left to whoever parses the text.
      a.text = numberText(rb->resval.rpoint[0]) + L"," + numberText(rb->resval.rpoint[1]);
      return a;
    case RT3DPOINT:
      a.text = pointText({rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]});
      return a;
    case RTENAME:
    case RTPICKS:
      a.kind = rb->restype == RTENAME ? Answer::Kind::kName : Answer::Kind::kPicks;
      a.name[0] = rb->resval.rlname[0];
      a.name[1] = rb->resval.rlname[1];
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace

int CommandLine::runWithArguments(const resbuf* args) {
  std::deque<Answer> answers;
  for (const resbuf* rb = args; rb; rb = rb->rbnext) {
    if (rb->restype == RTNONE || rb->restype == RTVOID) continue;
    auto a = answerOf(rb);
    // Every value is converted before any state changes, so an unsupported type returns with no
    // command run and nothing to restore.
    if (!a) return RTERROR;
    a->argument = true;
    answers.push_back(*a);
  }
  // A command may call acedCommand while its own arguments are still waiting; they are set aside
  // here and put back at the end.
  std::deque<Answer> outer = std::move(arguments_);
  arguments_ = std::move(answers);
  // Read once, so a command that changes CMDECHO cannot upset the balance of quiet_.
  bool quiet = sysVarShort(L"CMDECHO") == 0;
  if (quiet) ++quiet_;
  bool outerCancelled = cancelled_;
  cancelled_ = false;
  int status = RTNORM;
  // Values left when a command ends start the next one, as typed input would; a command the user cancelled
  // at one of its pauses drops them all.
  while (!arguments_.empty() && status == RTNORM && !cancelled_) {
    Answer name = arguments_.front();
    arguments_.pop_front();
    // Where a command name is due, a spare Enter does nothing, as in the command loop.
    if (name.kind == Answer::Kind::kEnter) continue;
    if (name.kind != Answer::Kind::kText || !runCommand(name.text)) status = RTERROR;
  }
  if (status == RTNORM && cancelled_) status = RTCAN;
  // A cancel in here also counts for the command that made the call.
  cancelled_ = outerCancelled || cancelled_;
  if (quiet) --quiet_;
  arguments_ = std::move(outer);
  return status;
}

}  // namespace korvel

int acedCmd(const resbuf* rbp) { return korvel::CommandLine::instance().runWithArguments(rbp); }

int acedCommand(int rtype, ...) {
  // The same value list as acutBuildList takes, ended by 0 or RTNONE.
  va_list args;
  va_start(args, rtype);
  ResbufChain chain;
  // tail is the link the next node goes into, at first the chain's own head, so values keep their
  // order and the first needs no special case.
  resbuf** tail = chain.out();
  for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
    resbuf* rb = acutNewRb(type);
    // Each branch must read exactly the type the caller passed, or the values after it are read
    // wrongly.
    switch (resbufValueKind(type)) {
      case ResbufValue::kString:
        acutSetRbString(rb, va_arg(args, const ACHAR*));
        break;
      case ResbufValue::kReal:
        rb->resval.rreal = va_arg(args, double);
        break;
      case ResbufValue::kPoint: {
        const double* p = va_arg(args, const double*);
        // Three numbers are read whatever the point type, so the caller's array must hold three.
        rb->resval.rpoint[0] = p[0];
        rb->resval.rpoint[1] = p[1];
        rb->resval.rpoint[2] = p[2];
        break;
      }
      case ResbufValue::kShort:
        // A short arrives as an int through variable arguments, so it is read as one and narrowed.
        rb->resval.rint = static_cast<short>(va_arg(args, int));
        break;
      case ResbufValue::kLong:
        rb->resval.rlong = va_arg(args, Adesk::Int32);
        break;
      case ResbufValue::kName: {
        const Adesk::IntPtr* n = va_arg(args, const Adesk::IntPtr*);
        rb->resval.rlname[0] = n[0];
        rb->resval.rlname[1] = n[1];
        break;
      }
      default:
        break;
    }
    *tail = rb;
    tail = &rb->rbnext;
  }
  va_end(args);
  return acedCmd(chain.get());
}
