#pragma once
// Whole-file writes that never leave a half-written file behind: the data
// goes to a temporary file beside the file, is flushed to disk and then
// renamed over the file. A failed write removes the temporary file and
// leaves the file as it was.
//
// Each save has a temporary file of its own, created exclusively under a
// short name (".korvel-save-" and eight random letters or digits), so that
// saves of one file at once never take each other's, and a file whose name
// is as long as the system allows still saves.
//
// What the user set on the file is kept: a symbolic link is written through
// to the file it leads to and stays a link; the file keeps its permissions
// (and its owner and group, as far as this process may give them);
// a read-only file (no write permission) is refused, as is a name that
// names a folder (an existing folder, or a name ending in "/") or anything
// else but a regular file (a pipe, a socket, a device node). A file of
// several names (hard links) is replaced as any other: the name saved gets
// the new file, its other names keep the old one, whole.
//
// Temporary files that killed saves left behind (names of exactly that
// pattern, nothing else) are removed by a later save in the same folder, at
// a moment when no save is running there: every save holds a shared lock on
// its folder from before it makes its temporary file until it is done with
// it, and removes leftovers only while it holds the lock exclusively. A lock
// goes with the process that held it, however that ended; a process id in
// the name would not do, as ids are reused and each container counts its own.
#include <functional>
#include <string>
#include <string_view>

// Writes through `write`, given the temporary file's path (the file exists,
// empty: the writer opens it for writing, or replaces it); it answers ""
// when the file is written, else why not. Empty on success, else a one-line
// reason, errno then telling why (EACCES: the file or its folder may not be
// written; EISDIR: the name is a folder's; EINVAL: it is a pipe's, a
// socket's or a device's, which the reason says). Creates missing parent folders;
// one that cannot be made is refused ("cannot create FOLDER: reason").
// Given a `backup` name, a save that replaces a file keeps that file under
// it (a file of that name replaced), once the new content is written and
// before it takes the file's place; a save that cannot keep the backup fails
// and replaces nothing. The backup is a copy with the file's permissions,
// put in place by a rename of its own, so that it too is whole or absent.
using KorvelFileWriter = std::function<std::string(const std::string& temporary)>;
std::string korvelSaveAtomically(const std::string& path, const KorvelFileWriter& write,
                                 const std::string& backup = {});
// The whole content in one atomic save.
std::string korvelWriteFileAtomically(const std::string& path, std::string_view content);

// Makes the first of the names candidate(1), candidate(2), … that no file
// has, as an empty file, so that no other process takes that name while its
// content is written (by a save over it, or a temporary file renamed over
// it): true with `name` the file made; false with `name` the one that could
// not be made for another reason than that a file has it (errno says why).
bool korvelCreateFreeName(const std::function<std::string(int number)>& candidate, std::string& name);

// A save's temporary file, for writers that put the file in place
// themselves: made in `folder` when this is constructed, the folder locked
// as above while it lives, and removed when it goes unless it was renamed
// over its file.
class KorvelTemporaryFile {
 public:
  explicit KorvelTemporaryFile(const std::string& folder);
  KorvelTemporaryFile(const KorvelTemporaryFile&) = delete;
  KorvelTemporaryFile& operator=(const KorvelTemporaryFile&) = delete;
  ~KorvelTemporaryFile();
  // Empty when it could not be made (errno says why).
  const std::string& path() const { return path_; }
  // Renames it over `file`; false (errno set) when it could not.
  bool replace(const std::string& file);

 private:
  int folder_ = -1;
  std::string path_;
};

// Whether a file's name (without its folder) is a save's temporary file's
// (the prefix and eight letters or digits, nothing more), or the journal
// SQLite makes beside one (that name and "-journal"). Any other name, one
// that only starts as they do included, is a file of the user's.
bool korvelIsAtomicTempName(std::string_view name);
