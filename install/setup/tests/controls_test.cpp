/*
 * Checks how the installer registers control modules, using small modules built for the tests and
 * plain files that merely carry the extension. The first test looks at the result of a single
 * registration, the second at the folder listing and the log lines that RegisterControls leaves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "setup_thread.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string control(const std::string& name) { return KORVEL_BINARY_DIR "/testcontrols/" + name; }

TEST(ControlsTest, RegisterServerIsTrueOnlyWhenTheRegistrationReturnsZero) {
  TempFolder folder;
  // Plain text under a control's name, so it cannot be loaded as a module.
  const std::string text = folder.write("Old32.ocx", "a 32-bit control").string();
  struct Case {
    std::string path;
    BOOL registered;
  };
  // One success, then the ways to fail: a registration with a nonzero result, a module without the
  // function, a file that is no module, and no file.
  for (const Case& c : {Case{control("RegOk.ocx"), TRUE}, Case{control("RegFails.ocx"), FALSE},
                        Case{control("NoRegister.ocx"), FALSE}, Case{text, FALSE},
                        Case{folder.file("missing.ocx"), FALSE}})
    EXPECT_EQ(CSetupThread::RegisterServer(c.path), c.registered) << c.path;
}

TEST(ControlsTest, EveryControlOfTheFolderIsLoggedRegisteredOrNot) {
  TempFolder folder;
  const fs::path controls = folder.path() / "inst" / "Controls";
  // A folder whose name matches "*.ocx"; ListFiles must leave it out.
  fs::create_directories(controls / "sub.ocx");
  fs::copy_file(control("RegOk.ocx"), controls / "RegOk.ocx");
  folder.write("inst/Controls/Old32.ocx", "a 32-bit control");
  folder.write("inst/Controls/readme.txt", "x");

  CSetupThread worker;
  worker.m_destinationFolder = folder.file("inst") + "/";
  std::vector<std::string> names;
  CSetupThread::ListFiles(worker.m_destinationFolder + "Controls\\", "*.ocx", names);
  // The search order is not fixed, so the names are sorted here, and the log below is accepted in
  // either order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Old32.ocx", "RegOk.ocx"}));

  worker.RegisterControls();
  const std::string prefix = "Reg Ctrl: " + worker.m_destinationFolder + "Controls\\";
  const std::string log = worker.InstallLog();
  // Old32.ocx cannot be registered and still has its line.
  EXPECT_TRUE(log == prefix + "Old32.ocx\n" + prefix + "RegOk.ocx\n" ||
              log == prefix + "RegOk.ocx\n" + prefix + "Old32.ocx\n")
      << log;
}

}  // namespace
