#include "win/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

// Links followed before a save gives up on a name, as the kernel's own limit.
constexpr int kMaxLinkHops = 40;

std::string failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A refusal before anything is written: errno says why.
std::string refusal(int error, const std::string& reason) {
  errno = error;
  return reason;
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

// Flushes a written file to disk, so that after the rename a crash leaves
// the old file or the new one, never an empty one.
bool syncFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// The file a save of `path` replaces: the path itself, or the file its
// symbolic links lead to (which need not exist yet). Nothing for a loop of links.
std::optional<std::string> fileBehindLinks(const std::string& path) {
  std::filesystem::path file(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(file, ec);
    if (ec) return file.string();
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return std::nullopt;
}

// Whether the file may be written: some write permission (root may write
// anything, so the bits are looked at too) and this process allowed to.
bool writable(const std::string& file, const struct stat& st) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(file.c_str(), W_OK) == 0;
}

// Gives the new file the old one's owner and group, as far as this process
// may (only root gives a file to another owner; a member of the file's group
// may give it that group); whether it did. Where it may not, the save goes
// on and the new file is this process's, as any file it makes.
bool takeOwner(const std::string& temp, const struct stat& old) {
  return ::chown(temp.c_str(), old.st_uid, old.st_gid) == 0 ||
         ::chown(temp.c_str(), static_cast<uid_t>(-1), old.st_gid) == 0;
}

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Copies the finished temporary file into `file` itself, so that every name
// of a hard-linked file sees the new content. The space is taken first: a
// full disk fails the save before the file is touched. A save killed while
// copying leaves the whole new content in the temporary file.
std::string copyInto(const std::string& temp, const std::string& file) {
  const Descriptor from(::open(temp.c_str(), O_RDONLY | O_CLOEXEC));
  if (from.get() < 0) return failure("cannot read", temp);
  const Descriptor to(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
  if (to.get() < 0) return failure("cannot write", file);
  struct stat st {};
  if (::fstat(from.get(), &st) != 0) return failure("cannot read", temp);
  if (const int error = ::posix_fallocate(to.get(), 0, st.st_size); error != 0 && error != EOPNOTSUPP) {
    errno = error;
    return failure("cannot write", file);
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(from.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failure("cannot read", temp);
    if (n == 0) break;
    if (!writeAll(to.get(), std::string_view(buffer, static_cast<std::size_t>(n))))
      return failure("cannot write", file);
  }
  if (::ftruncate(to.get(), st.st_size) != 0 || ::fsync(to.get()) != 0) return failure("cannot write", file);
  return {};
}

}  // namespace

std::string korvelAtomicTempPath(const std::string& file) { return file + ".korvel-tmp"; }

std::string korvelSaveAtomically(const std::string& path, const KorvelFileWriter& write) {
  if (path.empty() || path.back() == '/') return refusal(EISDIR, path + " names a folder, not a file");
  const std::optional<std::string> resolved = fileBehindLinks(path);
  if (!resolved) return refusal(ELOOP, path + ": too many symbolic links");
  const std::string& file = *resolved;
  const std::string temp = korvelAtomicTempPath(file);
  // What a save killed before its rename left behind.
  ::unlink(temp.c_str());
  struct stat st {};
  const bool replacing = ::stat(file.c_str(), &st) == 0;
  if (replacing && S_ISDIR(st.st_mode)) return refusal(EISDIR, file + " is a folder");
  if (replacing && !writable(file, st)) return refusal(EACCES, file + " is read-only");
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::string reason = write(temp);
  if (reason.empty() && !syncFile(temp)) reason = failure("cannot write", temp);
  // A file of several names is written in place: a rename would give the
  // name saved a file of its own and leave the old drawing under the others.
  if (reason.empty() && replacing && st.st_nlink > 1) {
    reason = copyInto(temp, file);
    if (reason.empty()) ::unlink(temp.c_str());
  } else if (reason.empty()) {
    if (replacing) {
      takeOwner(temp, st);
      if (::chmod(temp.c_str(), st.st_mode & 07777) != 0) reason = failure("cannot keep the permissions of", file);
    }
    if (reason.empty() && ::rename(temp.c_str(), file.c_str()) != 0) reason = failure("cannot replace", file);
  }
  if (!reason.empty()) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return reason;
  }
  syncFolder(folder);
  return {};
}

std::string korvelWriteFileAtomically(const std::string& path, std::string_view content) {
  return korvelSaveAtomically(path, [content](const std::string& temp) -> std::string {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return failure("cannot create", temp);
    const bool written = writeAll(fd, content);
    const std::string reason = written ? std::string() : failure("cannot write", temp);
    ::close(fd);
    return reason;
  });
}
