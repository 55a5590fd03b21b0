#pragma once
// The signals of a session at the terminal. Readline keeps the terminal in
// its own mode for the whole session (terminal_input.h); these handlers keep
// it so across a stop, and tell the reading of lines what came. A handler
// only notes what came and wakes the reading (wakeUpFd); the work is done
// there, when the next line is read. (Setting the terminal's mode, which may
// be done in a handler, is the one exception.)
//
// - Ctrl-C (SIGINT) cancels: while a command works it is the break that
//   acedUsrBrk reports, and the prompt the command asks next is cancelled.
// - Ctrl-Z (SIGTSTP) gives the terminal back in the mode it had before the
//   session, for the shell, and stops. When the process goes on (SIGCONT,
//   after `fg`, or after a stop it could not catch) it takes the terminal
//   again at once when it is in the foreground, else before it reads (which
//   stops it until `fg`), and the line being read is shown anew.
// - The terminal's hang-up (SIGHUP: its window closed), SIGTERM and SIGQUIT
//   (Ctrl-\, whose default would end the process with its unsaved work and
//   a core dump) end the session: the working command gets the break, and
//   the session ends at its next read, which also ends when reading the
//   terminal gives its end (a hang-up while SIGHUP is ignored, as under
//   nohup). A signal ignored when the session began stays ignored.
#include <termios.h>

namespace korvelcad {

// Installs the handlers; `shellMode` is the terminal's mode before the
// session took it, and the mode it has now is the session's.
void watchTerminalSignals(const termios& shellMode);
// Puts back what watchTerminalSignals changed (the terminal's mode is
// readline's to give back).
void stopWatchingTerminalSignals();

// Whether the process is in the terminal's foreground: setting the
// terminal's mode from the background stops it (SIGTTOU).
bool holdsTerminal();

// Readable when a signal came; drainWakeUp empties it.
int wakeUpFd();
void drainWakeUp();
// A Ctrl-C not yet answered, taken.
bool takeInterrupt();
bool interruptPending();
// How many times Ctrl-C came in the session (safe from any thread).
unsigned interruptCount();
// Whether the process went on after a stop since the last call: the screen
// shows what the shell wrote meanwhile. The terminal is then taken again in
// the session's mode; from the background (after `bg`) that stops the
// process (SIGTTOU) until `fg`, as a read would.
bool takeResumed();

// What ends the session from outside: SIGHUP (also when reading the
// terminal gave its end), SIGTERM or SIGQUIT; 0 while nothing does.
int sessionEndingSignal();
// Reading the terminal gave its end: it has hung up.
void noteTerminalEnded();

}  // namespace korvelcad
