#include "win/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// How long a save waits for another's: a save of the largest drawings takes
// seconds; a lock held longer is another program's.
constexpr std::chrono::seconds kWait{30};
constexpr std::chrono::milliseconds kPoll{10};

// The regular file the name leads to, opened to be locked; -1 when it names none.
int openRegularFile(const std::string& path) {
  struct stat named {};
  if (path.empty() || ::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return -1;
  // Not blocking: should a pipe have taken the name since, opening it does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat opened {};
  if (fd >= 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// Whether the name still leads to the file open as `fd`.
bool stillNamed(const std::string& path, int fd) {
  struct stat named {}, held {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino;
}

}  // namespace

bool korvelLockBefore(int fd, std::chrono::steady_clock::time_point deadline) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return true;  // a file system without locks: nothing to wait for
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

KorvelFileLock::KorvelFileLock(const std::string& path) {
  const auto deadline = std::chrono::steady_clock::now() + kWait;
  for (int fd = openRegularFile(path); fd >= 0; fd = openRegularFile(path)) {
    if (!korvelLockBefore(fd, deadline)) {
      ::close(fd);
      busy_ = true;
      return;
    }
    if (stillNamed(path, fd)) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

KorvelFileLock::~KorvelFileLock() {
  if (fd_ >= 0) ::close(fd_);
}
