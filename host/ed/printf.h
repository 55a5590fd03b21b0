#pragma once
// The command line's text output. Everything the user would see on the
// command line goes through the output sink: standard output as UTF-8 by
// default, a capture in tests.
#include <functional>
#include <string>

#include "rx/types.h"

int acutPrintf(const ACHAR* format, ...);
int acedPrompt(const ACHAR* text);

namespace korvel {
using OutputSink = std::function<void(const std::wstring&)>;
// Replaces the sink; returns the previous one. An empty sink restores stdout.
OutputSink setOutputSink(OutputSink sink);
void writeOutput(const std::wstring& text);
// Writes a line of its own (a dialog's, a box's, an operation's): it starts
// on a new line and ends with its line break, so that what follows starts on
// the next line; a line break that what follows begins with is not doubled.
void writeLine(const std::wstring& line);
}  // namespace korvel
