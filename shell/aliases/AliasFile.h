#pragma once
// The command-alias file acad.pgp of the install folder's Arx folder, and the section that each functional module
// of the system owns in it:
//   ;开始绿化
//   ZC,        *DRAWGRASSLAWN
//   ;结束绿化
// Everything outside a module's section (the desktop host's own aliases, other modules' sections, comments, even
// bytes that are no text of ours) stays byte for byte as it is: only the section's bytes are replaced. The file
// keeps its own encoding: the desktop's ANSI code page GBK, or UTF-16 or UTF-8 when it is in one of those (see
// rx/text_encoding.h); a new file is GBK. The lines written end with CR LF; lines ending in LF alone are read too.
#include <optional>
#include <string>
#include <vector>

#include "rx/text_encoding.h"
#include "ui/array.h"
#include "ui/cstring.h"

// The file below the install folder (which ends with a backslash).
CString AliasFilePath(const CString& installFolder);

// The module's section: its start line, one line per row whose alias is not empty (the alias trimmed, then its
// command), in row order, and its end line.
CString BuildAliasSection(const CString& module, const CStringArray& aliases, const CStringArray& commands);

// An alias, or the command it runs, that the file can hold on its line: printable characters only, and none of
// blank, ",", ";" or "*".
bool IsWellFormedAlias(const CString& alias);

// The alias file's bytes, read as the lines of text they hold.
class AliasFileText {
 public:
  // False when the bytes are not text in the encoding they show.
  bool Parse(std::string bytes);
  // Whether the file's encoding has a code for every character of the text.
  bool CanHold(const CString& text) const;
  bool HasSection(const CString& module) const;
  // The bytes with the module's section, in the file's encoding, in place of its old one, which runs from the
  // module's start line to its end line after it, or, without an end line, to the next start line of any module
  // (else to the end); at the end of the file, on a line of its own, when the module has no section yet. Lines are
  // matched whole. The section must be one the file can hold.
  std::string PutSection(const CString& module, const CString& section) const;
  const std::string& Bytes() const { return bytes_; }

 private:
  struct Line {
    size_t begin;       // where the line starts in the bytes
    size_t next;        // where the line after it starts (after the line end)
    std::wstring text;  // without its line end
  };
  // The first line at or after `from` whose text is `text`, or starts with `prefix`; the line count when none is.
  size_t FindLine(size_t from, const std::wstring& text) const;
  size_t FindLineStartingWith(size_t from, const std::wstring& prefix) const;
  std::string Encoded(const std::wstring& text) const;

  std::string bytes_;
  KorvelTextForm form_;
  std::vector<Line> lines_;
};

// The file's bytes; none for a file that does not exist. False when it exists but cannot be read.
bool ReadAliasFile(const CString& path, std::optional<std::string>& bytes);
// Whether the file exists and is read-only.
bool IsAliasFileReadOnly(const CString& path);
// Writes the bytes as the whole file, in one step: the old file stays whole when the write fails. The folder is
// made when missing. False when the file cannot be written.
bool WriteAliasFile(const CString& path, const std::string& bytes);
// Puts the file back as ReadAliasFile found it: those bytes, or no file.
void RestoreAliasFile(const CString& path, const std::optional<std::string>& bytes);
