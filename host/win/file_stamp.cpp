#include "win/file_stamp.h"

#include <sys/stat.h>

bool KorvelFileStamp::operator==(const KorvelFileStamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

std::optional<KorvelFileStamp> korvelFileStamp(const std::string& path) {
  struct stat st {};
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
  return KorvelFileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}
