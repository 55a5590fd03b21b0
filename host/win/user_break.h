#pragma once
// The user's break: Esc or Ctrl-C at the terminal while a command works. It is
// asked for from a signal handler or from the thread that watches the keys,
// and taken by the work that answers it (acedUsrBrk). A wait below the editor
// (for a catalogue another program holds) looks at it without taking it, so
// that the wait ends and the command that waited still sees the break.

// Safe to call from a signal handler.
void korvelRequestBreak();
// Whether a break was asked for and not taken yet.
bool korvelBreakPending();
// Takes the break asked for: true when there was one.
bool korvelTakeBreak();
