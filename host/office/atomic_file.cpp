#include "office/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

// A uniquely named empty file in the target's folder, so that the final rename stays on one file system.
fs::path makeTemporary(const fs::path& target, std::string& error) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(pattern.data());
  if (fd < 0) {
    error = "cannot create a temporary file in " + folder.string() + ": " + std::strerror(errno);
    return {};
  }
  close(fd);
  return pattern;
}

// The data reaches the disk before the rename makes it the target, so a crash leaves the old file or the new one.
bool syncFile(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

void setError(std::string* out, const std::string& error) {
  if (out) *out = error;
}

}  // namespace

bool saveAtomically(const fs::path& target, const FileWriter& write, std::string* error) {
  std::string why;
  const fs::path temporary = makeTemporary(target, why);
  if (temporary.empty()) {
    setError(error, why);
    return false;
  }
  std::error_code ec;
  if (!write(temporary, why) || !syncFile(temporary)) {
    fs::remove(temporary, ec);
    setError(error, why.empty() ? "cannot write " + target.string() : why);
    return false;
  }
  // mkstemp gives 0600; a saved document gets the usual permissions.
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
                  ec);
  fs::rename(temporary, target, ec);
  if (ec) {
    setError(error, "cannot replace " + target.string() + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool readFileBytes(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace korvel::office
