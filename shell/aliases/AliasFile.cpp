/*
 * Replaces one module's section in the alias file while keeping all other bytes. ReadAliasFile
 * fetches the bytes, Parse cuts them into lines that remember their byte offsets, PutSection
 * splices in the text made by BuildAliasSection, and WriteAliasFile stores the result;
 * RestoreAliasFile undoes that with the bytes read at first. Parse has to succeed before the other
 * AliasFileText methods are used, because they rely on the encoding and the lines it finds.
 */
#include "shell/aliases/AliasFile.h"

#include <cerrno>
#include <cwctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "win/atomicfile.h"
#include "win/files.h"
#include "win/paths.h"
#include "win/readfile.h"

namespace {

// These two texts must stay equal to the marker lines BuildAliasSection writes. Otherwise
// PutSection would not find the old section and would append a second one.
std::wstring StartLine(const CString& module) { return L";开始" + module.str(); }
std::wstring EndLine(const CString& module) { return L";结束" + module.str(); }

}  // namespace

CString AliasFilePath(const CString& installFolder) { return installFolder + L"Arx\\acad.pgp"; }

CString BuildAliasSection(const CString& module, const CStringArray& aliases, const CStringArray& commands) {
  CString section;
  section.Format(L";开始%s\r\n", module.GetString());
  for (INT_PTR i = 0; i < aliases.GetSize(); ++i) {
    CString alias = aliases[i];
    alias.Trim();
    if (alias.IsEmpty()) continue;
    CString line;
    // Aliases and commands share the index i, so a skipped empty alias does not shift the commands
    // after it.
    line.Format(L"%s,        *%s\r\n", alias.GetString(), i < commands.GetSize() ? commands[i].GetString() : L"");
    section += line;
  }
  CString end;
  end.Format(L";结束%s\r\n", module.GetString());
  return section + end;
}

bool IsWellFormedAlias(const CString& alias) {
  if (alias.IsEmpty()) return false;
  // Below 0x80 iswgraph decides. From 0x80 to 0x9F everything is refused, and above that only
  // U+3000 is, so Chinese characters may stand in an alias.
  for (const wchar_t c : alias.str()) {
    if (c == L',' || c == L';' || c == L'*') return false;
    // Control characters and blanks, the full-width blank too.
    const bool printable = c < 0x80 ? std::iswgraph(static_cast<wint_t>(c)) != 0 : c >= 0xA0 && c != 0x3000;
    if (!printable) return false;
  }
  return true;
}

bool AliasFileText::Parse(std::string bytes) {
  bytes_ = std::move(bytes);
  form_ = korvelTextFormOf(bytes_);
  lines_.clear();
  const std::string lf = Encoded(L"\n");
  const std::string cr = Encoded(L"\r");
  // The search moves by whole code units, so in UTF-16 (2 bytes) a line feed is not seen across
  // two neighbouring characters. For "AB\r\nC" in a one-byte encoding the lines start at 0 and 4,
  // and the first one's text stops at 2.
  const size_t unit = lf.size();
  for (size_t at = form_.markSize; at < bytes_.size();) {
    size_t end = at;
    while (end < bytes_.size() && bytes_.compare(end, unit, lf) != 0) end += unit;
    // An odd byte at the end of UTF-16 data lets the step overshoot: with 5 bytes, end goes from 4
    // to 6 and is brought back to 5.
    end = std::min(end, bytes_.size());
    const size_t next = std::min(end + unit, bytes_.size());
    // The length test comes first because an empty line has no unit before its line feed; at
    // offset 0, end - unit would wrap around.
    const size_t stop = end - at >= unit && bytes_.compare(end - unit, unit, cr) == 0 ? end - unit : end;
    const std::optional<std::wstring> text =
        korvelDecodeText(std::string_view(bytes_).substr(at, stop - at), form_.encoding);
    if (!text) return false;
    lines_.push_back({at, next, *text});
    at = next;
  }
  return true;
}

bool AliasFileText::CanHold(const CString& text) const {
  return korvelEncodeText(text.str(), form_.encoding).has_value();
}

bool AliasFileText::HasSection(const CString& module) const { return FindLine(0, StartLine(module)) < lines_.size(); }

size_t AliasFileText::FindLine(size_t from, const std::wstring& text) const {
  for (size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].text == text) return i;
  return lines_.size();
}

size_t AliasFileText::FindLineStartingWith(size_t from, const std::wstring& prefix) const {
  for (size_t i = from; i < lines_.size(); ++i)
    if (lines_[i].text.starts_with(prefix)) return i;
  return lines_.size();
}

std::string AliasFileText::Encoded(const std::wstring& text) const {
  // Text without a code in this encoding comes back empty, and PutSection would then put nothing
  // in place of the section. CanHold has to be asked beforehand.
  return korvelEncodeText(text, form_.encoding).value_or(std::string());
}

std::string AliasFileText::PutSection(const CString& module, const CString& section) const {
  const std::string encoded = Encoded(section.str());
  const size_t start = FindLine(0, StartLine(module));
  if (start == lines_.size()) {
    // A last line without its line end would run on into the start line.
    const bool ended = lines_.empty() || bytes_.ends_with(Encoded(L"\n"));
    return bytes_ + (ended ? std::string() : Encoded(L"\r\n")) + encoded;
  }
  const size_t end = FindLine(start + 1, EndLine(module));
  // A section that lost its end line ends where the next one begins, so that no other section goes with it.
  const size_t next = FindLineStartingWith(start + 1, L";开始");
  // The module's own end line goes with the section, hence `next`; a following start line belongs
  // to another section and stays, hence `begin`.
  const size_t rest = end < lines_.size()    ? lines_[end].next
                      : next < lines_.size() ? lines_[next].begin
                                             : bytes_.size();
  return bytes_.substr(0, lines_[start].begin) + encoded + bytes_.substr(rest);
}

bool ReadAliasFile(const CString& path, std::optional<std::string>& bytes) {
  // No value means no file, which differs from an empty file: RestoreAliasFile deletes in the
  // first case and writes back in the second.
  bytes.reset();
  std::string read;
  const int error = korvelReadFile(korvelHostPath(path.str()), read);
  // No alias file is no aliases, as korvelcad takes it at start.
  if (error == ENOENT || error == ENOTDIR) return true;
  if (error != 0) return false;
  bytes = std::move(read);
  return true;
}

bool IsAliasFileReadOnly(const CString& path) {
  const DWORD attributes = GetFileAttributesW(path);
  // INVALID_FILE_ATTRIBUTES has every bit set, the read-only bit too, so a missing file must be
  // ruled out first.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool WriteAliasFile(const CString& path, const std::string& bytes) {
  // The writer answers with a text, and an empty one counts as success.
  return korvelWriteFileAtomically(korvelHostPath(path.str()), bytes).empty();
}

void RestoreAliasFile(const CString& path, const std::optional<std::string>& bytes) {
  if (bytes) {
    WriteAliasFile(path, *bytes);
    return;
  }
  // With an error_code, remove reports a failure there instead of throwing; a file that is already
  // gone is no error.
  std::error_code error;
  std::filesystem::remove(korvelHostPath(path.str()), error);
}
