/*
 * Wraps C stdio streams as file objects, with a text layer above them and a folder search beside
 * them. Open turns the flags into an fopen mode, and later calls work on stream_; failed reads,
 * writes and seeks throw a CFileException made from the error number. ReadString loads the rest of
 * the stream into text_ once and then walks it with next_, while WriteString encodes its text and
 * goes straight to the stream. CFileFind collects its matches up front and steps through that
 * list.
 */
#include "ui/file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "rx/text_codec.h"
#include "win/findfile.h"
#include "win/paths.h"

namespace fs = std::filesystem;

namespace {

const char* fopenMode(UINT flags, bool exists) {
  UINT access = flags & 0x3;
  bool create = flags & CFile::modeCreate;
  bool keep = flags & CFile::modeNoTruncate;
  if (access == CFile::modeRead) return "rb";
  // modeNoTruncate matters only for an existing file: with modeCreate and modeWrite, that file
  // opens as "r+b" and keeps its content, while a missing one is made by "wb". Without modeCreate,
  // "r+b" fails on a missing file.
  if (create && !(keep && exists)) return access == CFile::modeWrite ? "wb" : "w+b";
  return "r+b";
}

// Bytes pass when decoding and encoding them again gives the same bytes.
bool validUtf8(const std::string& bytes) { return korvelToUtf8(korvelFromUtf8(bytes)) == bytes; }

std::wstring decodeText(const std::string& bytes, bool& unicode) {
  unicode = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
            static_cast<unsigned char>(bytes[1]) == 0xFE;
  if (unicode) {
    std::wstring text;
    // Starts after the mark and joins two bytes, low one first: 41 00 gives "A". An odd byte at
    // the end is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
      text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    }
    return text;
  }
  if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) return korvelFromUtf8(std::string_view(bytes).substr(3));
  return validUtf8(bytes) ? korvelFromUtf8(bytes) : korvelFromGbk(bytes);
}

std::string encodeUtf16(const std::wstring& text) {
  std::string bytes;
  for (wchar_t w : text) {
    auto c = static_cast<std::uint32_t>(w);
    auto put = [&bytes](std::uint32_t unit) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>((unit >> 8) & 0xFF);
    };
    // Characters beyond 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which
    // gives D83D and DE00, written as 3D D8 00 DE.
    if (c >= 0x10000) {
      c -= 0x10000;
      put(0xD800 | (c >> 10));
      put(0xDC00 | (c & 0x3FF));
    } else {
      put(c);
    }
  }
  return bytes;
}

}  // namespace

// Groups system error numbers into the framework's causes; those not listed become
// genericException.
int CFileException::causeOf(int osError) {
  switch (osError) {
    case ENOENT:
      return fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return accessDenied;
    case ENOTDIR:
    case ENAMETOOLONG:
      return badPath;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case ENOSPC:
      return diskFull;
    case EIO:
      return hardIO;
    default:
      return genericException;
  }
}

BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT*) const {
  if (!buffer || maxChars == 0) return FALSE;
  CString text;
  // The default error number, -1, has no system text, so the message ends in "error".
  text.Format(L"%s: %S", m_strFileName.GetString(), m_lOsError > 0 ? std::strerror(static_cast<int>(m_lOsError)) : "error");
  std::wcsncpy(buffer, text, maxChars - 1);
  // wcsncpy writes no terminator when the text fills the space, so a cut message needs this one.
  buffer[maxChars - 1] = 0;
  return TRUE;
}

CFile::CFile(LPCTSTR fileName, UINT flags) {
  CFileException error;
  if (!Open(fileName, flags, &error)) throw new CFileException(error);
}

CFile::~CFile() {
  if (stream_) std::fclose(stream_);
}

BOOL CFile::Open(LPCTSTR fileName, UINT flags, CFileException* error) {
  // Reopening an object first releases the stream it holds; after a failed Open it is therefore
  // closed.
  Close();
  if (!fileName || !*fileName) {
    if (error) *error = CFileException(CFileException::badPath, ENOENT, L"");
    return FALSE;
  }
  std::string native = korvelHostPath(fileName);
  std::error_code ec;
  // With the error code, a check that fails counts as "does not exist" instead of throwing.
  bool exists = fs::exists(native, ec);
  stream_ = std::fopen(native.c_str(), fopenMode(flags, exists));
  if (!stream_) {
    if (error) *error = CFileException(CFileException::causeOf(errno), errno, fileName);
    return FALSE;
  }
  // The public pointer is the same stream, still owned by this object, and Close clears both.
  m_pStream = stream_;
  path_ = fileName;
  flags_ = flags;
  return TRUE;
}

void CFile::Close() {
  if (stream_) std::fclose(stream_);
  stream_ = m_pStream = nullptr;
}

void CFile::Abort() { Close(); }

void CFile::fail(int osError) const { throw new CFileException(CFileException::causeOf(osError), osError, path_); }

UINT CFile::Read(void* buffer, UINT count) {
  if (!stream_) fail(EBADF);
  size_t n = std::fread(buffer, 1, count, stream_);
  // A short count alone means the end of the file; only the stream's error flag makes it a
  // failure.
  if (n < count && std::ferror(stream_)) fail(errno);
  return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count) {
  if (!stream_) fail(EBADF);
  // When a short write leaves no error number, it is reported as a full disk.
  if (std::fwrite(buffer, 1, count, stream_) != count) fail(errno ? errno : ENOSPC);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  if (!stream_) fail(EBADF);
  // A value other than begin or current counts from the end.
  int whence = from == begin ? SEEK_SET : (from == current ? SEEK_CUR : SEEK_END);
  if (std::fseek(stream_, static_cast<long>(offset), whence) != 0) fail(errno);
  return GetPosition();
}

ULONGLONG CFile::GetPosition() const {
  long at = stream_ ? std::ftell(stream_) : 0;
  return at < 0 ? 0 : static_cast<ULONGLONG>(at);
}

ULONGLONG CFile::GetLength() const {
  if (!stream_) return 0;
  // The size is asked of the file system, which does not yet know of bytes waiting in the stream's
  // buffer.
  std::fflush(stream_);
  std::error_code ec;
  auto size = fs::file_size(korvelHostPath(path_.str()), ec);
  return ec ? 0 : static_cast<ULONGLONG>(size);
}

void CFile::SetLength(ULONGLONG length) {
  // Buffered bytes must reach the file before it is resized, or they would be written after the
  // cut.
  Flush();
  std::error_code ec;
  fs::resize_file(korvelHostPath(path_.str()), length, ec);
  if (ec) fail(ec.value());
}

void CFile::Flush() {
  if (stream_) std::fflush(stream_);
}

int korvelLastFolderSeparator(const CString& path) {
  // ReverseFind gives -1 for a missing separator, so the larger result is the last one of either
  // kind: 4 in "C:\a/b.txt".
  return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

CString korvelFolderWithSeparator(const CString& folder) {
  if (!folder.IsEmpty() && korvelIsFolderSeparator(folder[folder.GetLength() - 1])) return folder;
  return folder + L"\\";
}

CString korvelFolderOf(const CString& path) {
  int slash = korvelLastFolderSeparator(path);
  return slash < 0 ? CString() : path.Left(slash);
}

// Without a separator this is Mid(0), the whole path.
CString korvelFileNameOf(const CString& path) { return path.Mid(korvelLastFolderSeparator(path) + 1); }

CString korvelFileTitleOf(const CString& path) {
  CString name = korvelFileNameOf(path);
  // Only the last extension goes: "a.tar.gz" gives "a.tar".
  int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFile::GetFileName() const { return korvelFileNameOf(path_); }

CString CFile::GetFileTitle() const { return korvelFileTitleOf(path_); }

void CFile::Remove(LPCTSTR fileName) {
  std::string native = korvelHostPath(fileName);
  if (std::remove(native.c_str()) != 0) throw new CFileException(CFileException::causeOf(errno), errno, fileName);
}

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName) {
  if (std::rename(korvelHostPath(oldName).c_str(), korvelHostPath(newName).c_str()) != 0) {
    // The exception names the old file, whichever of the two names caused the failure.
    throw new CFileException(CFileException::causeOf(errno), errno, oldName);
  }
}

CStdioFile::CStdioFile(LPCTSTR fileName, UINT flags) {
  CFileException error;
  // Opens here because CFile's constructor, where virtual calls stay in CFile, would skip the text
  // state and the byte-order mark.
  if (!Open(fileName, flags, &error)) throw new CFileException(error);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT flags, CFileException* error) {
  loaded_ = false;
  text_.clear();
  next_ = 0;
  if (!CFile::Open(fileName, flags, error)) return FALSE;
  unicode_ = (flags & typeUnicode) != 0;
  // A new Unicode text starts with its byte-order mark.
  if (unicode_ && (flags & 0x3) != modeRead && GetLength() == 0) Write("\xFF\xFE", 2);
  return TRUE;
}

void CStdioFile::Close() {
  CFile::Close();
  loaded_ = false;
  text_.clear();
}

void CStdioFile::loadText() {
  // Reads once, from the stream's current position to its end; a later Seek does not move
  // ReadString.
  if (loaded_ || !stream_) return;
  loaded_ = true;
  std::string bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stream_)) > 0) bytes.append(buffer, n);
  // Also sets unicode_ to what the bytes show, so a later WriteString follows the encoding found
  // rather than the flag given to Open.
  text_ = decodeText(bytes, unicode_);
  next_ = 0;
}

BOOL CStdioFile::ReadString(CString& line) {
  loadText();
  if (next_ >= text_.size()) {
    line.Empty();
    return FALSE;
  }
  // For "a\r\nb" the first call finds the line feed at 2, returns "a" and moves to 3; the second
  // returns "b" and the third FALSE. A line feed at the very end adds no empty line.
  size_t end = text_.find(L'\n', next_);
  size_t stop = end == std::wstring::npos ? text_.size() : end;
  std::wstring part = text_.substr(next_, stop - next_);
  if (!part.empty() && part.back() == L'\r') part.pop_back();
  next_ = end == std::wstring::npos ? text_.size() : end + 1;
  line = part;
  return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR buffer, UINT maxChars) {
  loadText();
  if (next_ >= text_.size() || maxChars == 0) return nullptr;
  size_t end = text_.find(L'\n', next_);
  size_t stop = end == std::wstring::npos ? text_.size() : end + 1;
  // A long line comes in pieces: with maxChars 4, "abcdef\n" gives "abc", "def" and "\n".
  std::wstring part = text_.substr(next_, std::min<size_t>(stop - next_, maxChars - 1));
  next_ += part.size();
  // CR LF shrinks to a line feed only after next_ has counted both characters.
  if (part.size() >= 2 && part[part.size() - 2] == L'\r' && part.back() == L'\n') part.erase(part.size() - 2, 1);
  std::wcscpy(buffer, part.c_str());
  return buffer;
}

void CStdioFile::WriteString(LPCTSTR text) {
  std::wstring lines;
  for (const wchar_t* p = text ? text : L""; *p; ++p) {
    // Each line feed gets its CR here, so callers pass bare line feeds; typeBinary turns this off.
    if (*p == L'\n' && (flags_ & typeBinary) == 0) lines += L'\r';
    lines += *p;
  }
  std::string bytes = unicode_ ? encodeUtf16(lines) : korvelToGbk(lines);
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count) { return CFile::Read(buffer, count); }

BOOL CStdioFileEx::Open(LPCTSTR fileName, UINT flags, CFileException* error) {
  // modeWriteUnicode is this class's own flag, so it is swapped for the typeUnicode that the base
  // class tests.
  UINT plain = flags & ~modeWriteUnicode;
  if (flags & modeWriteUnicode) plain |= typeUnicode;
  return CStdioFile::Open(fileName, plain, error);
}

bool CStdioFileEx::IsFileUnicode(const CString& fileName) {
  FILE* f = std::fopen(korvelHostPath(fileName.str()).c_str(), "rb");
  if (!f) return false;
  unsigned char mark[2] = {0, 0};
  size_t n = std::fread(mark, 1, 2, f);
  std::fclose(f);
  // A file shorter than two bytes cannot hold the mark.
  return n == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
}

BOOL CFileFind::FindFile(LPCTSTR pattern, DWORD) {
  Close();
  CString full = pattern && *pattern ? pattern : L"*.*";
  root_ = korvelFolderOf(full);
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(full, &found);
  if (search == INVALID_HANDLE_VALUE) return FALSE;
  // FindFirstFileW has already filled in the first match, so it is stored before the next one is
  // asked for.
  do {
    bool directory = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    ULONGLONG length = (static_cast<ULONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
    entries_.push_back({found.cFileName, directory, length, (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0,
                        (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0});
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Stands before the first entry: the getters give empty values until FindNextFile is called.
  at_ = -1;
  return TRUE;
}

BOOL CFileFind::FindNextFile() {
  if (at_ + 1 >= static_cast<int>(entries_.size())) return FALSE;
  ++at_;
  // With two entries the first call returns TRUE and the second FALSE, yet the second entry is
  // current and still has to be handled. Further calls stay on it.
  return at_ + 1 < static_cast<int>(entries_.size());
}

void CFileFind::Close() {
  entries_.clear();
  root_.Empty();
  at_ = -1;
}

// Null before the first step and after Close. The pointer leads into entries_, so it lasts only
// until the next FindFile or Close.
const CFileFind::Entry* CFileFind::current() const {
  return at_ >= 0 && at_ < static_cast<int>(entries_.size()) ? &entries_[static_cast<size_t>(at_)] : nullptr;
}

CString CFileFind::GetFileName() const { return current() ? current()->name : CString(); }

CString CFileFind::GetFilePath() const {
  if (!current()) return {};
  // A pattern without a folder gives bare names.
  if (root_.IsEmpty()) return current()->name;
  return root_ + L"\\" + current()->name;
}

CString CFileFind::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind(L'.');
  // A name whose only dot comes first, such as ".ini", stays whole here, while korvelFileTitleOf
  // would return an empty title.
  return dot <= 0 ? name : name.Left(dot);
}

ULONGLONG CFileFind::GetLength() const { return current() ? current()->length : 0; }
BOOL CFileFind::IsDirectory() const { return current() && current()->directory; }
BOOL CFileFind::IsDots() const { return current() && (current()->name == L"." || current()->name == L".."); }
BOOL CFileFind::IsReadOnly() const { return current() && current()->readOnly; }
BOOL CFileFind::IsHidden() const { return current() && current()->hidden; }
