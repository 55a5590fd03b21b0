/*
 * Checks that a window title counts as shown only while an object made with it lives, and only
 * under the registry path that object was made with. That path is shared state, so the test puts
 * the earlier one back at its end.
 */
#include "ui/desktop_windows.h"

#include <gtest/gtest.h>

#include <optional>

#include "testing/temp_folder.h"
#include "win/registry.h"

namespace {

TEST(DesktopWindows, AWindowIsFoundWhileShownAndOnlyOnItsOwnDesktop) {
  TempFolder folder("korvel-desktop");
  const std::string previous = korvelRegistryPath();
  korvelSetRegistryPath(folder.file("machine-a"));
  const std::wstring title = L"KORVEL V6.0 安装向导";
  EXPECT_FALSE(korvelDesktopHasWindow(title));
  {
    // Held in an optional so that it can end before `second`, which lives until the closing brace.
    std::optional<KorvelDesktopWindow> first(std::in_place, title);
    KorvelDesktopWindow second(title);
    EXPECT_TRUE(korvelDesktopHasWindow(title));
    EXPECT_FALSE(korvelDesktopHasWindow(L"KORVEL V6.0 卸载"));
    // Another machine's registry is another desktop.
    korvelSetRegistryPath(folder.file("machine-b"));
    EXPECT_FALSE(korvelDesktopHasWindow(title));
    korvelSetRegistryPath(folder.file("machine-a"));
    // Two windows of one title: the title stays shown until both are gone.
    first.reset();
    EXPECT_TRUE(korvelDesktopHasWindow(title));
  }
  EXPECT_FALSE(korvelDesktopHasWindow(title));
  korvelSetRegistryPath(previous);
}

}  // namespace
