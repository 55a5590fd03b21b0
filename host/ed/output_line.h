#pragma once
// Where the command line's output stands on the screen, for a terminal that
// shows the prompt again when other output came after it.
#include <string>

namespace korvel {
// What was written since the last line break.
const std::wstring& outputLineTail();
// The terminal moved the cursor to a fresh line (the user's Enter): the
// line break that the next output begins with is not written again.
void noteFreshLine();
}  // namespace korvel
