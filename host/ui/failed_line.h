#pragma once
// What a command was asked to do and left undone (a file not written, a
// reference kept whole, a change the host refused): said on a line of its
// own, whatever the command's echo, and told to the input source
// (requestFailed), so that a script's run ends there with status 1.
#include <string_view>

void korvelFailedLine(std::wstring_view line);
