#pragma once
// An exclusive lock on a file for the saves that check it before they
// replace it: while one session holds it, checking the file, writing its
// new content and renaming that over it, another session's save of the file
// waits, and once it holds the lock finds what the first one saved.
//
// The lock is the file's own (flock, on the regular file the name leads to
// through symbolic links): it makes no file of its own and goes with the
// process however that ended. A save that renamed a new file over the name
// leaves a session that waited holding the old file, which it lets go to
// lock the new one. A name of no file, or of what is not a regular file
// (never opened here: opening a device may act on it), holds nothing.
#include <chrono>
#include <string>

class KorvelFileLock {
 public:
  // Waits for the lock, a while (seconds): a file that another program holds
  // locked longer makes this lock busy.
  explicit KorvelFileLock(const std::string& path);
  KorvelFileLock(const KorvelFileLock&) = delete;
  KorvelFileLock& operator=(const KorvelFileLock&) = delete;
  ~KorvelFileLock();
  // Whether another program held the file locked for the whole wait.
  bool busy() const { return busy_; }

 private:
  int fd_ = -1;
  bool busy_ = false;
};

// Takes an exclusive lock (flock) on the open file `fd`, trying again every
// few milliseconds until the deadline; false when another held it all that
// time. On a file system without locks there is nothing to wait for: true.
bool korvelLockBefore(int fd, std::chrono::steady_clock::time_point deadline);
