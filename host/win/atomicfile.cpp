#include "win/atomicfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "win/paths.h"

namespace {

// A temporary file's name: hidden, and short whatever the name of the file
// saved (21 bytes).
constexpr std::string_view kTempPrefix = ".korvel-save-";
constexpr std::size_t kTokenLength = 8;
constexpr std::string_view kTokenLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// What SQLite adds to a database's name for its rollback journal, which a
// catalogue written to a temporary file has beside it should it keep one.
constexpr std::string_view kJournalSuffix = "-journal";
// Names tried before a save gives up making its temporary file: with 62 to
// the 8th names, a second try is already as good as never needed.
constexpr int kNameTries = 16;

std::string failure(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A refusal before anything is written: errno says why.
std::string refusal(int error, const std::string& reason) {
  errno = error;
  return reason;
}

// A fresh name for a temporary file: the prefix and random letters and
// digits (should the system give no random bytes, a name taken is only
// tried again).
std::string temporaryName() {
  unsigned char bytes[kTokenLength] = {};
  for (std::size_t got = 0; got < sizeof bytes;) {
    const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno != EINTR) break;
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  std::string name(kTempPrefix);
  for (const unsigned char byte : bytes) name += kTokenLetters[byte % kTokenLetters.size()];
  return name;
}

// Removes what killed saves left in the folder. The caller holds the
// folder's lock exclusively, so no save is running there.
void removeLeftovers(int folder, const std::string& path) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(path.empty() ? "." : path, ec)) {
    const std::string name = entry.path().filename().string();
    struct stat st {};
    if (!korvelIsAtomicTempName(name) || ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode)) ::unlinkat(folder, name.c_str(), 0);
  }
}

// Takes the folder's lock for a save: first exclusively, when no other save
// holds it, to remove leftovers; then shared for the save itself.
void lockForSave(int folder, const std::string& path) {
  if (folder < 0) return;
  if (::flock(folder, LOCK_EX | LOCK_NB) == 0) removeLeftovers(folder, path);
  while (::flock(folder, LOCK_SH) != 0 && errno == EINTR) {
  }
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

// What a name that is not a regular file's names, as a reason says it.
const char* kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "a special file";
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

// Gives a copy the permissions (and, as far as this process may, the owner)
// of the file it stands for; the reason when it cannot.
std::string keepMode(const std::string& copy, const std::string& file, const struct stat& st) {
  takeOwner(copy, st);
  return ::chmod(copy.c_str(), st.st_mode & 07777) == 0 ? std::string() : failure("cannot keep the permissions of", file);
}

// Keeps the file a save is about to replace as `backup`: a copy of it made
// beside the backup's name, flushed and renamed over that name.
std::string keepBackup(const std::string& file, const struct stat& st, const std::string& backup) {
  KorvelTemporaryFile copy(std::filesystem::path(backup).parent_path().string());
  if (copy.path().empty()) return failure("cannot keep the backup", backup);
  std::error_code ec;
  std::filesystem::copy_file(file, copy.path(), std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    errno = ec.value();
    return failure("cannot keep the backup", backup);
  }
  if (!syncFile(copy.path())) return failure("cannot keep the backup", backup);
  if (std::string reason = keepMode(copy.path(), file, st); !reason.empty()) return reason;
  return copy.replace(backup) ? std::string() : failure("cannot keep the backup", backup);
}

}  // namespace

bool korvelIsAtomicTempName(std::string_view name) {
  if (name.substr(0, kTempPrefix.size()) != kTempPrefix) return false;
  name.remove_prefix(kTempPrefix.size());
  if (name.size() < kTokenLength) return false;
  const std::string_view token = name.substr(0, kTokenLength);
  const std::string_view rest = name.substr(kTokenLength);
  return token.find_first_not_of(kTokenLetters) == std::string_view::npos && (rest.empty() || rest == kJournalSuffix);
}

KorvelTemporaryFile::KorvelTemporaryFile(const std::string& folder)
    : folder_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  lockForSave(folder_, folder);
  const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const std::string candidate = prefix + temporaryName();
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      path_ = candidate;
      return;
    }
    if (errno != EEXIST) return;
  }
}

KorvelTemporaryFile::~KorvelTemporaryFile() {
  const int error = errno;
  if (!path_.empty()) ::unlink(path_.c_str());
  if (folder_ >= 0) ::close(folder_);
  errno = error;
}

bool KorvelTemporaryFile::replace(const std::string& file) {
  // Tests kill the process here, as a crash or a kill -9 at the moment a
  // save replaces its file would.
  if (const char* kill = std::getenv("KORVEL_TEST_KILL_SAVE"); kill && file == kill) ::raise(SIGKILL);
  if (::rename(path_.c_str(), file.c_str()) != 0) return false;
  path_.clear();
  return true;
}

std::string korvelSaveAtomically(const std::string& path, const KorvelFileWriter& write, const std::string& backup) {
  if (path.empty() || path.back() == '/') return refusal(EISDIR, path + " names a folder, not a file");
  const std::optional<std::string> resolved = korvelFileBehindLinks(path);
  if (!resolved) return refusal(ELOOP, path + ": too many symbolic links");
  const std::string& file = *resolved;
  struct stat st {};
  const bool replacing = ::stat(file.c_str(), &st) == 0;
  if (replacing && S_ISDIR(st.st_mode)) return refusal(EISDIR, file + " is a folder");
  // A pipe, a socket or a device is never replaced by a file.
  if (replacing && !S_ISREG(st.st_mode))
    return refusal(EINVAL, file + " is " + kindOf(st.st_mode) + ", not a regular file");
  if (replacing && !writable(file, st)) return refusal(EACCES, file + " is read-only");
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::create_directories(folder, ec) && ec)
    return refusal(ec.value(), "cannot create " + folder.string() + ": " + ec.message());
  KorvelTemporaryFile temp(folder.string());
  if (temp.path().empty()) return failure("cannot make a temporary file in", folder.empty() ? "." : folder.string());
  std::string reason = write(temp.path());
  if (reason.empty() && !syncFile(temp.path())) reason = failure("cannot write", file);
  if (reason.empty() && replacing) reason = keepMode(temp.path(), file, st);
  if (reason.empty() && replacing && !backup.empty()) reason = keepBackup(file, st, backup);
  if (reason.empty() && !temp.replace(file)) reason = failure("cannot replace", file);
  if (!reason.empty()) return reason;
  syncFolder(folder);
  return {};
}

std::string korvelWriteFileAtomically(const std::string& path, std::string_view content) {
  return korvelSaveAtomically(path, [content](const std::string& temp) -> std::string {
    const int fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return failure("cannot write", temp);
    const bool written = writeAll(fd, content);
    const std::string reason = written ? std::string() : failure("cannot write", temp);
    ::close(fd);
    return reason;
  });
}

bool korvelCreateFreeName(const std::function<std::string(int number)>& candidate, std::string& name) {
  for (int number = 1;; ++number) {
    name = candidate(number);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return true;
    }
    if (errno != EEXIST) return false;
  }
}
