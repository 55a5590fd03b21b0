#pragma once
// How many entities a command left as they were because they lie on a locked
// layer, said on a line of its own ("N 个在锁定的图层上。"): by a selection
// that leaves them out (acedSSGet's ":L"), and by a command of those the host
// refused to write (eOnLockedLayer).
#include <string>

// The line's text.
std::wstring korvelLockedText(int count);
// Prints the line; nothing for none.
void korvelTellLocked(int count);
// Prints the line for a command that did nothing, what it was given lying on
// a locked layer, and tells the input source that the request failed (a
// script's run ends there), unless the command took its input as arguments
// from a module (acedCommand), which finds the entities as they were and
// decides for itself.
void korvelRefuseLocked(int count);
