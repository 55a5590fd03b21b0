#pragma once
// Names compared without regard to case (blocks, patterns, layers) are grouped by their upper-case form.
#include <string>

#include "ui/cstring.h"

inline std::wstring FoldedName(CString name) {
  name.MakeUpper();
  return std::wstring(name.GetString());
}
