#pragma once
// What a command was asked to change and left as it was, the host having refused it (a scale no reference takes,
// an entity that would not open for write): said on a line of its own, whatever the command's echo, and told to the
// input source, so that a script's run ends there with status 1, as a refused explode ends it.
#include <string_view>

void TellLeftAsItWas(std::wstring_view line);
