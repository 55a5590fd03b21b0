#pragma once
// The end of a session at the terminal ended from outside
// (terminal_signals.h): the current drawing's changes not yet saved are
// written to a recovery file (ed/recovery_file.h), and the run ends with exit
// status 128 + the signal, as a shell reports a process the signal ended: a
// hang-up is 129, SIGQUIT (Ctrl-\) 131, SIGTERM 143.
#include <string>

namespace korvelcad {

// Keeps the unsaved work; the one-line reason the run ends with.
std::string keepUnsavedWork(int signal);

}  // namespace korvelcad
