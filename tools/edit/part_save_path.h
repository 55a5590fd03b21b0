#pragma once
// The file name rules of part save. A folder separator is the backslash of the stored paths or, on this
// system, the slash.
#include "ui/cstring.h"

enum class PartSavePathCheck { kEmpty, kNoFolder, kAccepted };

// Checks the typed path (surrounding blanks trimmed): empty, without a folder (no separator, or nothing but one
// separator), or accepted, in which case `path` is the file to write, ".dwg" appended unless the name already
// ends in ".dwg" in any case.
PartSavePathCheck CheckPartSavePath(const CString& typed, CString& path);

// What the folder picker puts into the box: the picked folder, a separator when it does not end in one, and the
// typed text's name after its last separator ("Drawing1.dwg" when the text holds no separator).
CString PartSaveBrowsePath(const CString& typed, const CString& folder);
