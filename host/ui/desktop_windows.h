#pragma once
// Top-level windows that programs running at the same time can find by their
// title, as FindWindow finds the windows of other programs on the desktop.
// Each program here runs headless in a process of its own, so a window is seen
// by the others only while the program shows it on the desktop with a
// KorvelDesktopWindow. The desktop is the registry file in use: the programs
// of one machine share its registry, and so its desktop.
#include <string>

class KorvelDesktopWindow {
 public:
  // Shows a window titled `title` until the object goes.
  explicit KorvelDesktopWindow(const std::wstring& title);
  ~KorvelDesktopWindow();
  KorvelDesktopWindow(const KorvelDesktopWindow&) = delete;
  KorvelDesktopWindow& operator=(const KorvelDesktopWindow&) = delete;

 private:
  int fd_ = -1;
};

// Whether a window titled `title` is shown on the desktop, by any program.
bool korvelDesktopHasWindow(const std::wstring& title);
