// The built module loads from the install image through the host's loader, unlocks itself, and its record class is
// reachable from outside the module.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "win/dynlinker.h"
#include "win/module.h"

namespace {

class PellmarkModule : public ::testing::Test {
 protected:
  void SetUp() override { korvelSetInstallFolder(image()); }
  void TearDown() override { acrxDynamicLinker->unloadAll(); }
  static std::wstring image() { return std::wstring(L"" KORVEL_INSTALL_IMAGE); }
};

TEST_F(PellmarkModule, LoadsFromTheInstallImageUnlockedAndUnloads) {
  ASSERT_TRUE(acrxLoadApp(L"Pellmark.arx"));
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames(), std::vector<std::wstring>{L"Pellmark.arx"});
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"pellmark.ARX"));
  EXPECT_TRUE(acrxUnloadApp(L"Pellmark.arx"));
  EXPECT_TRUE(acrxDynamicLinker->loadedAppNames().empty());
}

TEST_F(PellmarkModule, ExportsTheClassesTheModulesImport) {
  const std::string path = std::string(KORVEL_INSTALL_IMAGE) + "/Pellmark.arx";
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  // Constructors of the record classes and the exporters, by their mangled names.
  for (const char* symbol : {"_ZN15ArxDbgAppXdataXC1EPKwP12AcDbDatabase", "_ZN12ArxDbgRbListC1EP6resbuf",
                             "_ZN10CExcelOperC1Ev", "_ZN8CWord9_FC1Ev", "_ZN11NotepadOperC1Ev", "acrxEntryPoint"})
    EXPECT_NE(dlsym(module, symbol), nullptr) << symbol;
  dlclose(module);
}

}  // namespace
