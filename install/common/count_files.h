#pragma once
// What the desktop programs count for their progress bars: the entries
// matching "*.*" in a folder that are not folders (with `folders`, the
// folders too), and with `descend` those of every sub-folder. The folder is
// trimmed; an empty one counts 0.
#include "ui/cstring.h"

int CountFolderFiles(CString folder, bool descend, bool folders = false);
