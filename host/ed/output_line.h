#pragma once
// Where the command line's output stands on the screen, for a terminal that
// shows the prompt again when other output came after it.
#include <string>

namespace korvel {
// What was written since the last line break.
const std::wstring& outputLineTail();
// The output stands at the start of a fresh line (the user's Enter at the
// terminal, a line written whole): the line break that the next output
// begins with is not written again.
void noteFreshLine();
}  // namespace korvel
