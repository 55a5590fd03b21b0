#include "ui/desktop_windows.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "rx/text_codec.h"
#include "win/registry.h"

namespace {

// One lock file per desktop and title, in the user's runtime folder. A window
// holds a shared lock on it while it is shown; whoever cannot take the file
// exclusively knows that a window holds it. The files stay: removing one
// could let a window and a finder meet different files of one name.
std::string windowFile(const std::wstring& title) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::filesystem::path folder = runtime && *runtime ? std::filesystem::path(runtime) / "korvel-desktop"
                                                     : std::filesystem::temp_directory_path() /
                                                           ("korvel-desktop-" + std::to_string(::getuid()));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  const std::string desktop = std::filesystem::absolute(korvelRegistryPath(), ec).lexically_normal().string();
  // FNV-1a over the desktop and the title names the file.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : desktop + '\n' + korvelToUtf8(title)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
  return (folder / name).string();
}

}  // namespace

KorvelDesktopWindow::KorvelDesktopWindow(const std::wstring& title) {
  fd_ = ::open(windowFile(title).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ >= 0 && ::flock(fd_, LOCK_SH) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

KorvelDesktopWindow::~KorvelDesktopWindow() {
  if (fd_ >= 0) ::close(fd_);
}

bool korvelDesktopHasWindow(const std::wstring& title) {
  const int fd = ::open(windowFile(title).c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool shown = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return shown;
}
