#pragma once
// A file a command was asked to write (a drawing, a slide) that could not be
// written: said on a line of its own, whatever the command's echo, as
// "无法写入" KIND "FILE": REASON, and told to the input source
// (requestFailed), so that a script's run ends there with status 1, as a
// failed export ends it. What the command itself says of it stays.
#include <string_view>

void korvelWriteFailed(std::wstring_view kind, std::wstring_view file, std::wstring_view reason);
