/*
 * Feeds lines of text to the dialogs and boxes as the user's actions, and runs a program's body
 * around that. One line of look-ahead, next_, is shared under mutex_: fill() loads it,
 * peekAction() shows it, and takeAction() or takeTyped() removes it. The runner settles the
 * command line, registry file and script before the body starts, and afterwards turns refused or
 * unread lines into the exit status.
 */
#include "desktop_program.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "rx/text_codec.h"
#include "ui/message_box.h"
#include "win/paths.h"
#include "win/registry.h"

bool KorvelScriptInput::fill() {
  // A line still held is not read past, so repeated peeks see the same one. fill() takes no lock
  // itself; its callers hold mutex_.
  if (next_) return true;
  for (std::string line; std::getline(script_, line);) {
    // getline removes only the line feed, so a CR LF script would leave '\r' on its actions, and
    // its blank lines would not count as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    next_ = korvelNameFromBytes(line);
    return true;
  }
  return false;
}

std::optional<std::wstring> KorvelScriptInput::peekAction() {
  std::lock_guard lock(mutex_);
  if (!fill() || next_->front() != L'@') return std::nullopt;
  return next_;
}

void KorvelScriptInput::takeAction() {
  std::lock_guard lock(mutex_);
  next_.reset();
}

std::optional<KorvelTyped> KorvelScriptInput::takeTyped() {
  // A script's other lines are left over, and said so at its end.
  if (!atTerminal_) return std::nullopt;
  std::lock_guard lock(mutex_);
  // A line starting with '@' stays in next_ for peekAction().
  if (!fill() || next_->front() == L'@') return std::nullopt;
  return KorvelTyped{KorvelTyped::Kind::kLine, *std::exchange(next_, std::nullopt)};
}

void KorvelScriptInput::rejectAction(const std::wstring& action, const std::wstring& reason) {
  {
    // The block releases mutex_ before the base class is called; the mutex is not recursive, so a
    // call back into this object would otherwise hang.
    std::lock_guard lock(mutex_);
    ++rejected_;
  }
  KorvelInputSource::rejectAction(action, reason);
}

int KorvelScriptInput::rejectedCount() const {
  std::lock_guard lock(mutex_);
  return rejected_;
}

std::vector<std::wstring> KorvelScriptInput::leftOver() {
  std::lock_guard lock(mutex_);
  std::vector<std::wstring> lines;
  while (fill()) lines.push_back(*std::exchange(next_, std::nullopt));
  return lines;
}

int korvelRunDesktopProgram(const char* name, int argc, char** argv, const std::function<void()>& body) {
  std::string scriptPath;
  // Options come in pairs, name at i and value at i + 1, so a last "--script" without a value ends
  // in the usage line.
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc || (option != "--registry" && option != "--script")) {
      std::cerr << "usage: " << name << " [--registry FILE] [--script FILE|-]\n";
      return 2;
    }
    if (option == "--registry") korvelSetRegistryPath(argv[i + 1]);
    if (option == "--script") scriptPath = argv[i + 1];
  }
  if (const std::string refusal = korvelRegistryPathRefusal(); !refusal.empty()) {
    std::cerr << name << ": " << refusal << "\n";
    return 2;
  }
  std::ifstream file;
  // An empty stream stands in when there is neither script nor terminal: fill() then fails at the
  // first request.
  std::istringstream none;
  std::istream* script = &none;
  // At a terminal without a script, the user types the actions.
  const bool atTerminal = scriptPath.empty() && ::isatty(STDIN_FILENO);
  if (scriptPath == "-" || atTerminal) {
    script = &std::cin;
  } else if (!scriptPath.empty()) {
    file.open(scriptPath);
    if (!file) {
      std::cerr << name << ": cannot read the script " << scriptPath << "\n";
      return 2;
    }
    script = &file;
  }
  std::error_code ec;
  // With `ec` passed, an unreadable link throws nothing and gives an empty path, hence an empty
  // name.
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  korvelSetApplicationName(korvelWideName(program.stem()).c_str());

  KorvelScriptInput input(*script, atTerminal);
  {
    KorvelInputScope scope(input);
    body();
  }
  // A person at a terminal is told at once and tries again, and types
  // nothing more once the program is done; a script that went astray ends
  // with a failure.
  if (atTerminal) return 0;
  if (input.rejectedCount() > 0) {
    std::cerr << name << ": " << input.rejectedCount() << " action(s) of the script could not be taken\n";
    return 1;
  }
  // This reads the stream to its end, so with a pipe the program waits here until the writer
  // closes it.
  const std::vector<std::wstring> rest = input.leftOver();
  if (!rest.empty()) {
    std::cerr << name << ": nothing asked for the script's line " << korvelToUtf8(rest.front()) << "\n";
    return 1;
  }
  return 0;
}
