/*
 * Checks the loader's module list with real loads from a temporary install folder. A test copies
 * one small module under the names it wants present, calls the loading or unloading function, and
 * compares the linker's list of loaded names, order included.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ed/printf.h"
#include "testing/temp_folder.h"
#include "rx/text_codec.h"
#include "shell/loader/ModuleList.h"
#include "win/dynlinker.h"
#include "win/module.h"

namespace {

namespace fs = std::filesystem;

// An install folder holding copies of a small test module under the given names.
class LoaderFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink in use is kept so that TearDown can put it back.
    previousSink_ = korvel::setOutputSink([](const std::wstring&) {});
    korvelSetInstallFolder(korvelFromUtf8(folder_.path().string()) + L"/");
  }
  // Unloading happens here because folder_, which holds the module files, is destroyed only after
  // TearDown.
  void TearDown() override {
    acrxDynamicLinker->unloadAll();
    korvel::setOutputSink(previousSink_);
  }
  // A name given twice within a test makes copy_file throw, since it does not overwrite an
  // existing file by default.
  void Provide(const std::vector<std::wstring>& names) const {
    const fs::path module = fs::path(KORVEL_BINARY_DIR "/testmodules") / "KorvelTestModule.arx";
    for (const std::wstring& name : names) fs::copy_file(module, folder_.path() / fs::path(name));
  }

  TempFolder folder_{"loader"};
  korvel::OutputSink previousSink_;
};

TEST_F(LoaderFolderTest, TheLoaderFolderIsTheFolderOfItsOwnFile) {
  EXPECT_EQ(std::wstring(LoaderFolder().GetString()), korvelFromUtf8(folder_.path().string()) + L"/");
}

TEST_F(LoaderFolderTest, LoadsInStartOrderAndPassesOverMissingFiles) {
  // "tarvoInit.arx", "Ostrand.arx" and others are missing: the names after them still load.
  Provide({L"KORVELArxBase.arx", L"Pellmark.arx", L"tarvoSoft.arx", L"tarvoTools.arx", L"tarvoPipe.arx",
           L"Fennick.dbx", L"Fennick.arx", L"tarvoRoad.arx"});
  // The order of the copies above plays no part: "tarvoPipe.arx" is provided before "Fennick.dbx"
  // yet loads last, as the module list has it.
  LoadProductModules();
  const std::vector<std::wstring> expected = {L"KORVELArxBase.arx", L"Pellmark.arx", L"tarvoSoft.arx",
                                              L"tarvoTools.arx",    L"tarvoRoad.arx", L"Fennick.dbx",
                                              L"Fennick.arx",       L"tarvoPipe.arx"};
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames(), expected);
}

TEST_F(LoaderFolderTest, AModuleListedInOtherLetterCaseCountsAsLoaded) {
  Provide({L"TARVOSOFT.ARX"});
  ASSERT_TRUE(acrxLoadApp(L"TARVOSOFT.ARX"));
  // Only letter case is forgiven; the name must match in full, so "tarvoSoft" without its
  // extension does not count as loaded.
  const struct {
    const wchar_t* name;
    BOOL loaded;
  } cases[] = {{L"tarvoSoft.arx", TRUE}, {L"TarvoSoft.Arx", TRUE}, {L"tarvoSoft", FALSE}, {L"Vendrix.arx", FALSE}};
  for (const auto& c : cases) EXPECT_EQ(IsModuleLoaded(c.name), c.loaded) << korvelToUtf8(c.name);
  // The entry "tarvoSoft.arx" is skipped as already loaded and the other files are missing, so the
  // list keeps its single name.
  LoadProductModules();
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames(), std::vector<std::wstring>{L"TARVOSOFT.ARX"});
}

TEST_F(LoaderFolderTest, UnloadLeavesTheBaseLibraryAndPellmarkLoaded) {
  Provide({L"KORVELArxBase.arx", L"Pellmark.arx", L"tarvoSoft.arx", L"Vendrix.arx", L"Fennick.dbx", L"Fennick.arx",
           L"tarvoPipe.arx"});
  LoadProductModules();
  // Unloading walks the whole list down to "tarvoSoft.arx", including names such as "Wirral.arx"
  // that were never loaded here.
  UnloadProductModules();
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames(), (std::vector<std::wstring>{L"KORVELArxBase.arx", L"Pellmark.arx"}));
}

}  // namespace
