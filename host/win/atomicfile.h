#pragma once
// Whole-file writes that never leave a half-written file behind: the data
// goes to a temporary file beside the file (FILE.korvel-tmp), is flushed to
// disk and then renamed over the file. A failed write removes the temporary
// file and leaves the file as it was.
//
// What the user set on the file is kept: a symbolic link is written through
// to the file it leads to and stays a link; the file keeps its permissions
// (and its owner and group, as far as this process may give them);
// a read-only file (no write permission) is refused, as is a name that
// names a folder (an existing folder, or a name ending in "/"). A file of
// several names (hard links) stays one file: once the whole content is safely
// in the temporary file it is copied into the file in place, the space taken
// first so that a full disk leaves the file as it was; only a save killed
// during that copy leaves the file half-written, the whole new content then
// staying in the temporary file.
//
// A temporary file that a save killed half-way left behind is removed by the
// next save of the same file.
#include <functional>
#include <string>
#include <string_view>

// Writes through `write`, given the temporary file's path; it answers "" when
// the file is written, else why not. Empty on success, else a one-line
// reason, errno then telling why (EACCES: the file or its folder may not be
// written; EISDIR: the name is a folder's). Creates missing parent folders.
using KorvelFileWriter = std::function<std::string(const std::string& temporary)>;
std::string korvelSaveAtomically(const std::string& path, const KorvelFileWriter& write);
// The whole content in one atomic save.
std::string korvelWriteFileAtomically(const std::string& path, std::string_view content);
// The temporary file a save of `file` writes before the rename (`file` being
// the file itself, not a link to it).
std::string korvelAtomicTempPath(const std::string& file);
