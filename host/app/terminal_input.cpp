#include "terminal_input.h"

#include <poll.h>
#include <unistd.h>

// readline.h needs FILE declared first.
#include <cstdio>

#include <readline/history.h>
#include <readline/readline.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

#include "ed/output_line.h"
#include "ed/printf.h"
#include "rx/text_codec.h"
#include "terminal_codeset.h"
#include "terminal_signals.h"
#include "ui/dialog.h"
#include "win/user_break.h"

namespace korvelcad {
namespace {

// What readline handed over for the line being read.
struct Reading {
  bool done = false;
  bool cancelled = false;
  std::optional<std::string> line;
};
Reading reading;

void lineRead(char* line) {
  reading.done = true;
  if (line) {
    reading.line = line;
    std::free(line);
  }
  // Removed at once, so that readline does not show the prompt again.
  rl_callback_handler_remove();
}

// Keys read from the terminal and not yet handed to readline.
std::string pending;
// Bytes still to be handed to readline of the character it is being given.
size_t characterBytesLeft = 0;
// Prompts that Esc keys typed while a command worked still cancel.
int cancelsAhead = 0;

// Drops the keys not yet handed to readline, keeping `kept`.
void replacePending(std::string kept) {
  pending = std::move(kept);
  characterBytesLeft = 0;
}

// Waits for the next key typed and keeps it with the others pending; false
// when Ctrl-C broke the wait or the terminal ended.
bool readKey() {
  char key = 0;
  ssize_t count;
  do {
    count = ::read(STDIN_FILENO, &key, 1);
  } while (count < 0 && errno == EINTR && !interruptPending() && !sessionEndingSignal());
  if (count == 1) {
    pending += key;
    return true;
  }
  // Ctrl-C breaks the wait; anything else ends the terminal.
  if (count == 0 || errno != EINTR) noteTerminalEnded();
  return false;
}

constexpr size_t kUndecodable = static_cast<size_t>(-1);
constexpr size_t kIncomplete = static_cast<size_t>(-2);

// The length of the character the keys start with, in the codeset of the
// terminal's locale: kIncomplete when they hold only its first bytes,
// kUndecodable when their first byte begins no character.
size_t leadingCharacterLength(std::string_view keys) {
  if (MB_CUR_MAX == 1) return 1;
  std::mbstate_t state{};
  const size_t length = std::mbrlen(keys.data(), keys.size(), &state);
  return length == 0 ? 1 : length;
}

// Whether the keys are the first bytes of a character and no more.
bool startsCharacterOnly(std::string_view keys) {
  return characterBytesLeft == 0 && leadingCharacterLength(keys) == kIncomplete;
}

// Whether the pending keys end with an Esc that may stand alone: nothing
// before it, or only the first bytes of a character, which no Esc completes
// (a cancel drops them with the line).
bool pendingEscapeMayStandAlone() {
  if (!pending.ends_with('\x1b')) return false;
  const std::string_view before = std::string_view(pending).substr(0, pending.size() - 1);
  return before.empty() || startsCharacterOnly(before);
}

// Whether the pending keys begin with one readline may be given now: not an
// Esc that waits to be told from the start of a key, nor the first bytes of
// a character, which wait for the rest.
bool keyReady() { return !pending.empty() && !pendingEscapeMayStandAlone() && !startsCharacterOnly(pending); }

// Whether keys are typed ahead, as readline asks after inserting a
// character so as to insert those that follow with it: the keys pending
// here, not the terminal's. The terminal's are read by the reading of the
// line (readLineAfter), which tells an Esc after the first bytes of a
// character from the start of a key; had readline taken such an Esc from
// the terminal through nextKey, the half character would go into the line
// as bytes that begin none and the Esc would make the next key a Meta key.
int keysTypedAhead() { return keyReady() ? 1 : 0; }

// Readline's keys: those read already first, then the terminal's. Readline
// is given a character once all its bytes are read, so that it never holds
// part of one, which would join the next line typed; a byte that begins no
// character goes into the line as it is, as the line's text keeps it
// (typedLine).
int nextKey(FILE*) {
  while (characterBytesLeft == 0) {
    if (pending.empty() && !readKey()) return EOF;
    const size_t length = leadingCharacterLength(pending);
    if (length == kIncomplete) {
      if (!readKey()) return EOF;
    } else if (length == kUndecodable) {
      rl_insert_text(pending.substr(0, 1).c_str());
      pending.erase(0, 1);
    } else {
      characterBytesLeft = length;
    }
  }
  --characterBytesLeft;
  const auto key = static_cast<unsigned char>(pending.front());
  pending.erase(0, 1);
  return key;
}

int helpKey(int, int) {
  rl_replace_line("HELP", 0);
  rl_point = rl_end;
  rl_redisplay();
  rl_done = 1;
  return 0;
}

// Shows the prompt the line is read at, unless the screen shows it already.
std::wstring showPrompt() {
  korvel::CommandLine& line = korvel::CommandLine::instance();
  const std::wstring& tail = korvel::outputLineTail();
  if (line.awaitingAction()) {
    CString caption;
    if (CDialog* dialog = korvelActiveDialog()) dialog->GetWindowText(caption);
    const std::wstring prompt = caption.str() + L"> ";
    korvel::writeOutput((tail.empty() ? L"" : L"\n") + prompt);
    return prompt;
  }
  const std::wstring& prompt = line.promptLine();
  if (tail != prompt) korvel::writeOutput(L"\n" + prompt);
  return prompt;
}

std::wstring cancelled() {
  korvelTakeBreak();
  korvel::writeOutput(L" *取消*\n");
  korvel::noteFreshLine();
  return L"*cancel*";
}

// Ctrl-D at an empty line: QUIT at the command prompt (which asks first
// when there is unsaved work), and elsewhere a cancel of what asks, as the
// end of a script cancels it.
std::wstring endOfInputKey() {
  if (!korvel::CommandLine::instance().readingCommand()) return cancelled();
  korvel::writeOutput(L"QUIT\n");
  korvel::noteFreshLine();
  return L"QUIT";
}

// Readline's line state given up: the line is cancelled or the session ends.
void abandonLine() {
  rl_free_line_state();
  rl_callback_sigcleanup();
  rl_callback_handler_remove();
}

}  // namespace

TerminalInput::TerminalInput(std::string historyFile) : historyFile_(std::move(historyFile)) {
  // Characters are read and shown in the terminal's encoding; numbers keep the C locale.
  std::setlocale(LC_CTYPE, "");
  rl_readline_name = "korvelcad";
  rl_catch_signals = 0;
  rl_initialize();
  rl_variable_bind("input-meta", "on");
  rl_variable_bind("output-meta", "on");
  rl_variable_bind("convert-meta", "off");
  // Lines pasted from a script run one by one, as typed.
  rl_variable_bind("enable-bracketed-paste", "off");
  rl_getc_function = nextKey;
  rl_input_available_hook = keysTypedAhead;
  rl_bind_keyseq("\\eOP", helpKey);
  rl_bind_keyseq("\\e[11~", helpKey);
  // Readline has the terminal for the whole session, not only while a line
  // is read: a key typed while a command works, or at a prompt the command
  // line wrote before the reading began, never meets the terminal's own
  // line editing, which would take Ctrl-D for the end of input.
  termios shellMode{};
  ::tcgetattr(STDIN_FILENO, &shellMode);
  rl_prep_terminal(1);
  rl_prep_term_function = nullptr;
  rl_deprep_term_function = nullptr;
  using_history();
  stifle_history(1000);
  if (!historyFile_.empty()) read_history(historyFile_.c_str());
  watchTerminalSignals(shellMode);
}

TerminalInput::~TerminalInput() {
  keys_.stop();
  stopWatchingTerminalSignals();
  // In the background (a session ended by a signal there) the terminal's
  // mode is the shell's, which has the terminal.
  if (holdsTerminal()) rl_deprep_terminal();
  if (!historyFile_.empty()) write_history(historyFile_.c_str());
}

std::optional<std::wstring> TerminalInput::readLine() {
  const KeysTyped typed = keys_.stop();
  std::optional<std::wstring> line = readLineAfter(typed);
  if (line) keys_.start();
  return line;
}

std::optional<std::wstring> TerminalInput::readLineAfter(const KeysTyped& typed) {
  drainWakeUp();
  if (typed.terminalEnded) noteTerminalEnded();
  if (sessionEndingSignal()) return std::nullopt;
  // The shell wrote on the screen while the process was stopped: the prompt
  // is shown again, on the line that stands there now.
  if (takeResumed()) korvel::noteFreshLine();
  // Ctrl-C, as Esc, drops every key typed before it, those read ahead of
  // the work included; the key watch kept only what came after it.
  const bool interruptedWork = takeInterrupt();
  if (interruptedWork) cancelsAhead = 0;
  if (interruptedWork || typed.cancels > 0) {
    replacePending(typed.keys);
    cancelsAhead += typed.cancels;
  } else {
    pending += typed.keys;
  }
  // Ctrl-C pressed while a command worked cancels the prompt it asks next.
  if (interruptedWork) return cancelled();
  if (cancelsAhead > 0) {
    --cancelsAhead;
    return cancelled();
  }
  // Readline shows the prompt again as the terminal shows text (after a stop).
  const std::string prompt = shownOn(stdout, korvelToUtf8(showPrompt()));
  reading = Reading{};
  rl_already_prompted = 1;
  rl_callback_handler_install(prompt.c_str(), lineRead);
  while (!reading.done) {
    if (keyReady()) {
      rl_callback_read_char();
      continue;
    }
    const bool escapeAlone = pendingEscapeMayStandAlone();
    // Esc alone is told from the start of an arrow or function key by the
    // keys that follow it at once; the first bytes of a character wait for
    // the rest, however long it takes to come.
    pollfd in[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeUpFd(), POLLIN, 0}};
    const int ready = ::poll(in, 2, escapeAlone ? kEscapeWaitMs : -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) noteTerminalEnded();
    if (ready > 0 && in[1].revents != 0) drainWakeUp();
    if (sessionEndingSignal()) {
      abandonLine();
      return std::nullopt;
    }
    if (takeResumed()) rl_forced_update_display();
    if (ready == 0 || takeInterrupt()) {
      replacePending({});
      reading.cancelled = true;
      abandonLine();
      break;
    }
    if (in[0].revents == 0) continue;
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      noteTerminalEnded();
      abandonLine();
      return std::nullopt;
    }
    pending.append(bytes, static_cast<size_t>(count));
  }
  if (reading.cancelled) return cancelled();
  if (!reading.line) return sessionEndingSignal() ? std::nullopt : std::optional(endOfInputKey());
  korvel::noteFreshLine();
  if (!reading.line->empty()) {
    const HIST_ENTRY* last = history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
    if (!last || *reading.line != last->line) add_history(reading.line->c_str());
  }
  // The line may name a file: bytes that do not decode are kept.
  return typedLine(*reading.line);
}

}  // namespace korvelcad
