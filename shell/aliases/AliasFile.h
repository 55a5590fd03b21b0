#pragma once
// The command-alias file acad.pgp of the install folder's Arx folder, and the section that each functional module
// of the system owns in it:
//   ;开始绿化
//   ZC,        *DRAWGRASSLAWN
//   ;结束绿化
// Everything outside a module's section (the desktop host's own aliases, other modules' sections) stays as it is.
// The file is in the desktop's ANSI code page, its lines end with CR LF.
#include "ui/array.h"
#include "ui/cstring.h"

// The file below the install folder (which ends with a backslash).
CString AliasFilePath(const CString& installFolder);

// The module's section: its start line, one line per row whose alias is not empty (the alias trimmed, then its
// command), in row order, and its end line.
CString BuildAliasSection(const CString& module, const CStringArray& aliases, const CStringArray& commands);

// The text with the module's section put in: in place of the old one, which runs from the module's start line to
// its end line after it, or, without an end line, to the next start line of any module (else to the end of the
// text); at the end of the text when the module has no section yet. Lines are matched whole.
CString PutAliasSection(const CString& text, const CString& module, const CString& section);

// An alias the file can hold on its line: printable characters only, and none of blank, ",", ";" or "*".
bool IsWellFormedAlias(const CString& alias);

// Reads the whole file; a file that does not exist reads as empty text. False when it exists but cannot be read.
bool ReadAliasFile(const CString& path, CString& text);
// Writes the text as the whole file, in one step: the old file stays whole when the write fails. The folder is
// made when missing. False when the file cannot be written.
bool WriteAliasFile(const CString& path, const CString& text);
