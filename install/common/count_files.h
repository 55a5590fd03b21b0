#pragma once
// The files of a folder as the desktop programs count them for their progress
// bars: the entries matching "*.*" that are not folders, and with `descend`
// those of every sub-folder too. The folder is trimmed; an empty one counts 0.
#include "ui/cstring.h"

int CountFolderFiles(CString folder, bool descend);
