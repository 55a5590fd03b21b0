#pragma once
// What a file is at a moment, enough to tell whether it was written or
// replaced since: which file it is (device and inode), its size and when its
// content last changed. Another program's save gives the name another
// stamp, whether it renamed a new file over it or wrote it in place; a
// change of permissions or of its other names does not.
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

struct KorvelFileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  bool operator==(const KorvelFileStamp& other) const;
};

// The stamp of the file `path` names, through symbolic links; nothing when
// there is no such file.
std::optional<KorvelFileStamp> korvelFileStamp(const std::string& path);
