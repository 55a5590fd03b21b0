#include "ed/dialoginput.h"

#include "ed/cmdline.h"
#include "ed/printf.h"

namespace korvel {

std::optional<std::wstring> CommandLineActions::peekAction() { return CommandLine::instance().peekAction(); }

void CommandLineActions::takeAction() { CommandLine::instance().takeAction(); }

bool CommandLineActions::interactive() const { return CommandLine::instance().interactive(); }

std::optional<KorvelTyped> CommandLineActions::takeTyped() { return CommandLine::instance().takeTyped(); }

void CommandLineActions::rejectAction(const std::wstring& action, const std::wstring& reason) {
  KorvelInputSource::rejectAction(action, reason);
  requestFailed(L"\"" + action + L"\": " + reason);
}

void CommandLineActions::requestFailed(const std::wstring& reason) {
  CommandLine& line = CommandLine::instance();
  if (!line.interactive()) line.fail(reason);
}

void CommandLineOutput::printLine(std::wstring_view line) { writeLine(std::wstring(line)); }

}  // namespace korvel
