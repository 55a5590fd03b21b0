#pragma once
// Texts handed out as the modules expect them: a NUL-ended copy that the
// caller owns and frees with delete[].
#include <string_view>

#include "rx/types.h"

ACHAR* korvelNewText(std::wstring_view text);
