#include "win/atomicfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

std::string failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string korvelAtomicTempPath(const std::string& path) { return path + ".korvel-tmp"; }

// Flushes a written file to disk, so that after the rename a crash leaves
// the old file or the new one, never an empty one.
static bool syncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

std::string korvelSaveAtomically(const std::string& path, const KorvelFileWriter& write) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  const std::string temp = korvelAtomicTempPath(path);
  ::unlink(temp.c_str());
  std::string reason = write(temp);
  if (reason.empty() && !syncFile(temp)) reason = failure("cannot write", temp);
  if (!reason.empty()) {
    ::unlink(temp.c_str());
    return reason;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    reason = failure("cannot replace", path);
    ::unlink(temp.c_str());
    return reason;
  }
  syncFolder(folder);
  return {};
}

std::string korvelWriteFileAtomically(const std::string& path, std::string_view content) {
  return korvelSaveAtomically(path, [content](const std::string& temp) -> std::string {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot create", temp);
    const bool written = writeAll(fd, content);
    const std::string reason = written ? std::string() : failure("cannot write", temp);
    ::close(fd);
    return reason;
  });
}
