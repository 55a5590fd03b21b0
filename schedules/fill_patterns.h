#pragma once
// The fill patterns of the install folder's 填充图案, in the order the fill dialogs list them: the paving and
// material patterns by their prefixes ("预制砼板", "砼地砖", "石料", "粘土砖", each name longer than its prefix),
// then every other pattern; names without folder and extension.
#include "ui/array.h"
#include "ui/cstring.h"

CStringArray ListFillPatterns(const CString& patternFolder);
