#pragma once
// A block reference that a command was to take apart and that stays as it
// was, the host having refused (its explode, or the write open that takes
// it out of the drawing): said on a line of its own, whatever the command's
// echo, as why and what became of the command's work ("块参照中有对象无法放到
// 参照所示之处，参照保持完整。"), and told to the input source
// (requestFailed), so that a script's run ends there with status 1, as
// EXPLODE's does.
#include <string>
#include <string_view>

#include "rx/errors.h"

// `why`: the status the host gave; `outcome`: what the command left undone.
void korvelReferenceRefused(Acad::ErrorStatus why, std::wstring_view outcome);

// Why the reference stays as it was, as the line says it: "块参照…".
std::wstring korvelReferenceRefusalReason(Acad::ErrorStatus why);
