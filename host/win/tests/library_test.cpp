#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/temp_folder.h"
#include "win/library.h"

namespace {

std::wstring testModule() {
  return std::filesystem::path(KORVEL_BINARY_DIR "/testmodules/KorvelTestModule.arx").wstring();
}

TEST(LibraryTest, LoadsFindsExportsAndFreesOnce) {
  HMODULE module = LoadLibraryW(testModule().c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_NE(GetProcAddress(module, "acrxEntryPoint"), nullptr);
  EXPECT_EQ(GetProcAddress(module, "DllRegisterServer"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_FALSE(FreeLibrary(module));
  EXPECT_EQ(GetProcAddress(module, "acrxEntryPoint"), nullptr);
}

TEST(LibraryTest, MissingFilesAndFilesThatAreNoLibraryDoNotLoad) {
  TempFolder folder;
  const std::string text = folder.write("control.ocx", "not a library").string();
  struct Case {
    std::wstring path;
    LONG error;
  };
  for (const Case& c : {Case{std::wstring(text.begin(), text.end()), ERROR_BAD_EXE_FORMAT},
                        Case{L"/nonexistent/control.ocx", ERROR_MOD_NOT_FOUND}}) {
    EXPECT_EQ(LoadLibraryW(c.path.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(c.error));
  }
}

}  // namespace
