#pragma once
// CFile (binary), CStdioFile and CStdioFileEx (text), CFileFind and
// CFileException. Names go through the host's path service (win/paths.h), so
// "\\" and any letter case of an existing file work.
//
// Text files: written in the desktop's ANSI encoding, GBK, unless opened with
// typeUnicode (or CStdioFileEx::modeWriteUnicode), which writes UTF-16LE with
// its byte-order mark; line feeds are written as CR LF. Reading takes UTF-16LE
// or UTF-8 by their byte-order marks, UTF-8 when the bytes are valid UTF-8,
// and GBK otherwise; ReadString drops the line end (CR LF or LF).
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ui/cstring.h"
#include "ui/object.h"

// A path a user types or browses, or a module builds, separates its folders
// by "\\" or "/" alike (win/paths.h korvelIsFolderSeparator): where its last
// separator stands (-1 when it has none), and the folder with a separator
// after it ("\\" added unless it ends in either; an empty folder becomes "\\").
int korvelLastFolderSeparator(const CString& path);
CString korvelFolderWithSeparator(const CString& folder);

// The parts of a path: the folder before its last separator (empty when it
// has none), the name after it, and that name without its extension.
CString korvelFolderOf(const CString& path);
CString korvelFileNameOf(const CString& path);
CString korvelFileTitleOf(const CString& path);

class CFileException : public CObject {
 public:
  enum Cause { none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
               removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile };
  CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  // Frees an exception thrown by pointer, as handlers of the framework's exceptions do.
  void Delete() { delete this; }
  BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const;
  static int causeOf(int osError);

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

class CFile : public CObject {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    typeUnicode = 0x40000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  // Opens or throws a CFileException* (allocated; the handler calls Delete).
  CFile(LPCTSTR fileName, UINT flags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  virtual BOOL Open(LPCTSTR fileName, UINT flags, CFileException* error = nullptr);
  virtual void Close();
  void Abort();
  // Reading and writing throw a CFileException* on an I/O error.
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  ULONGLONG GetLength() const;
  ULONGLONG GetPosition() const;
  void SetLength(ULONGLONG length);
  void Flush();
  CString GetFilePath() const { return path_; }
  CString GetFileName() const;
  CString GetFileTitle() const;
  bool isOpen() const { return stream_ != nullptr; }

  static void Remove(LPCTSTR fileName);
  static void Rename(LPCTSTR oldName, LPCTSTR newName);

  FILE* m_pStream = nullptr;

 protected:
  [[noreturn]] void fail(int osError) const;
  FILE* stream_ = nullptr;
  CString path_;
  UINT flags_ = 0;
};

class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(LPCTSTR fileName, UINT flags);
  BOOL Open(LPCTSTR fileName, UINT flags, CFileException* error = nullptr) override;
  void Close() override;
  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& line);
  // Up to maxChars - 1 characters of the next line, keeping its "\n"; null at the end.
  virtual LPTSTR ReadString(LPTSTR buffer, UINT maxChars);
  virtual void WriteString(LPCTSTR text);
  UINT Read(void* buffer, UINT count) override;

 protected:
  void loadText();
  bool unicode_ = false;
  bool loaded_ = false;
  std::wstring text_;
  size_t next_ = 0;
};

class CStdioFileEx : public CStdioFile {
 public:
  static constexpr UINT modeWriteUnicode = 0x20000;
  using CStdioFile::CStdioFile;
  BOOL Open(LPCTSTR fileName, UINT flags, CFileException* error = nullptr) override;
  // Whether the file starts with the UTF-16 byte-order mark.
  static bool IsFileUnicode(const CString& fileName);
  bool IsFileUnicodeText() const { return unicode_; }
};

class CFileFind : public CObject {
 public:
  CFileFind() = default;
  // Starts a search (the host's folder search, win/findfile.h): * and ? without
  // regard to case, "*.*" every entry, in name order.
  BOOL FindFile(LPCTSTR pattern = nullptr, DWORD unused = 0);
  // Moves to the next entry; FALSE when the entry it moved to is the last one.
  BOOL FindNextFile();
  void Close();
  CString GetFileName() const;
  CString GetFilePath() const;
  CString GetFileTitle() const;
  CString GetRoot() const { return root_; }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;
  BOOL IsReadOnly() const;
  BOOL IsHidden() const;

 private:
  struct Entry {
    CString name;
    bool directory = false;
    ULONGLONG length = 0;
    bool readOnly = false;
    bool hidden = false;
  };
  const Entry* current() const;
  std::vector<Entry> entries_;
  CString root_;
  int at_ = -1;
};
