#include "win/files.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "win/atomicfile.h"
#include "win/folder_index.h"
#include "win/paths.h"
#include "win/winerror.h"

namespace {

std::string hostPath(const wchar_t* path) { return korvelHostPath(path ? path : L""); }

bool statOf(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

// Where the desktop's hidden attribute is kept: the name alone cannot say it
// for a file whose name the system gives (Uninstall.log).
constexpr const char* kHiddenAttribute = "user.korvel.hidden";

bool markedHidden(const std::string& path) { return ::getxattr(path.c_str(), kHiddenAttribute, nullptr, 0) >= 0; }

// Marks or unmarks the entry; clearing a mark that is not there (or that the
// file system cannot hold) is no failure.
bool setHiddenMark(const std::string& path, bool hidden) {
  if (hidden) return ::setxattr(path.c_str(), kHiddenAttribute, "1", 1, 0) == 0;
  return ::removexattr(path.c_str(), kHiddenAttribute) == 0 || errno == ENODATA || errno == ENOTSUP;
}

// A missing parent folder is ERROR_PATH_NOT_FOUND, a missing file ERROR_FILE_NOT_FOUND.
BOOL failMissingAware(const std::string& path) {
  const int error = errno;
  if (error == ENOENT) {
    const auto parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    SetLastError(parent.empty() || std::filesystem::is_directory(parent, ec) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  SetLastError(korvelErrorFromErrno(error));
  return FALSE;
}

// Copies the text and its terminator when it fits, as the desktop system's
// functions that fill a caller's buffer do.
DWORD fillBuffer(const std::wstring& text, DWORD bufferChars, LPWSTR buffer) {
  if (!buffer || bufferChars <= text.size()) return static_cast<DWORD>(text.size() + 1);
  std::wmemcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

bool copyContent(const std::string& from, const std::string& to) {
  KorvelTemporaryFile temp(std::filesystem::path(to).parent_path().string());
  if (temp.path().empty()) return false;
  std::error_code ec;
  if (!std::filesystem::copy_file(from, temp.path(), std::filesystem::copy_options::overwrite_existing, ec)) {
    errno = ec.value();
    return false;
  }
  return temp.replace(to);
}

}  // namespace

int _waccess(const wchar_t* path, int mode) {
  int flags = F_OK;
  if (mode & 2) flags |= W_OK;
  if (mode & 4) flags |= R_OK;
  return ::access(hostPath(path).c_str(), flags) == 0 ? 0 : -1;
}

int _access(const char* path, int mode) { return _waccess(korvelWideName(path ? path : "").c_str(), mode); }

std::FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
  std::string narrowMode;
  for (const wchar_t* m = mode ? mode : L""; *m && *m != L','; ++m)
    if (*m != L't' && *m != L' ') narrowMode += static_cast<char>(*m);
  std::FILE* file = std::fopen(hostPath(path).c_str(), narrowMode.c_str());
  if (!file) korvelFailWithErrno();
  return file;
}

BOOL PathFileExistsW(LPCWSTR path) { return _waccess(path, 0) == 0; }

DWORD GetFileAttributesW(LPCWSTR path) {
  const std::string host = hostPath(path);
  struct stat st {};
  if (!statOf(host, st)) {
    failMissingAware(host);
    return INVALID_FILE_ATTRIBUTES;
  }
  DWORD attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  if (!(st.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  const std::string name = std::filesystem::path(host).filename().string();
  if ((name.size() > 1 && name[0] == '.' && name != "..") || markedHidden(host)) attributes |= FILE_ATTRIBUTE_HIDDEN;
  return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesW(LPCWSTR path, DWORD attributes) {
  const std::string host = hostPath(path);
  struct stat st {};
  if (!statOf(host, st)) return failMissingAware(host);
  const mode_t writable = S_IWUSR;
  const mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH))
                                                             : (st.st_mode | writable);
  if (::chmod(host.c_str(), mode & 07777) != 0) return korvelFailWithErrno();
  if (!setHiddenMark(host, (attributes & FILE_ATTRIBUTE_HIDDEN) != 0)) return korvelFailWithErrno();
  return TRUE;
}

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  const std::string source = hostPath(from);
  const std::string target = hostPath(to);
  struct stat st {};
  if (!statOf(source, st)) return failMissingAware(source);
  if (S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (failIfExists && statOf(target, st)) {
    SetLastError(ERROR_FILE_EXISTS);
    return FALSE;
  }
  const std::string folder = std::filesystem::path(target).parent_path().string();
  const auto before = korvel_win::folderState(folder);
  if (!copyContent(source, target)) return failMissingAware(target);
  korvel_win::noteAdded(folder, before, std::filesystem::path(target).filename().string());
  return TRUE;
}

BOOL DeleteFileW(LPCWSTR path) {
  const std::string host = hostPath(path);
  struct stat st {};
  if (statOf(host, st) && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (::unlink(host.c_str()) != 0) return failMissingAware(host);
  return TRUE;
}

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) {
  const std::string source = hostPath(from);
  const std::string target = hostPath(to);
  struct stat st {};
  if (!statOf(source, st)) return failMissingAware(source);
  if (::lstat(target.c_str(), &st) == 0) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  if (::rename(source.c_str(), target.c_str()) == 0) return TRUE;
  if (errno != EXDEV) return failMissingAware(target);
  // Another file system: copy, then remove the original.
  if (!copyContent(source, target)) return failMissingAware(target);
  ::unlink(source.c_str());
  return TRUE;
}

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES) {
  const std::string host = hostPath(path);
  const std::string folder = std::filesystem::path(host).parent_path().string();
  const auto before = korvel_win::folderState(folder);
  if (::mkdir(host.c_str(), 0777) != 0) {
    if (errno == ENOENT) {
      SetLastError(ERROR_PATH_NOT_FOUND);
      return FALSE;
    }
    return korvelFailWithErrno();
  }
  korvel_win::noteAdded(folder, before, std::filesystem::path(host).filename().string());
  return TRUE;
}

int SHCreateDirectoryExW(void*, LPCWSTR path, const SECURITY_ATTRIBUTES*) {
  const std::string host = hostPath(path);
  struct stat st {};
  if (statOf(host, st)) return S_ISDIR(st.st_mode) ? ERROR_ALREADY_EXISTS : ERROR_FILE_EXISTS;
  std::error_code ec;
  std::filesystem::create_directories(host, ec);
  return ec ? static_cast<int>(korvelErrorFromErrno(ec.value())) : ERROR_SUCCESS;
}

BOOL RemoveDirectoryW(LPCWSTR path) {
  const std::string host = hostPath(path);
  if (::rmdir(host.c_str()) != 0) return failMissingAware(host);
  return TRUE;
}

DWORD GetCurrentDirectoryW(DWORD bufferChars, LPWSTR buffer) {
  std::error_code ec;
  const auto current = std::filesystem::current_path(ec);
  if (ec) {
    SetLastError(korvelErrorFromErrno(ec.value()));
    return 0;
  }
  return fillBuffer(korvelWideName(current), bufferChars, buffer);
}

BOOL SetCurrentDirectoryW(LPCWSTR path) {
  const std::string host = hostPath(path);
  if (::chdir(host.c_str()) != 0) return failMissingAware(host);
  return TRUE;
}

DWORD GetTempPathW(DWORD bufferChars, LPWSTR buffer) {
  const char* env = std::getenv("TMPDIR");
  std::string folder = env && *env ? env : "/tmp";
  if (folder.back() != '/') folder += '/';
  return fillBuffer(korvelWideName(folder), bufferChars, buffer);
}
