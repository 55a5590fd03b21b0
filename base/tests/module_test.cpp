// The built module loads from the install image through the host's loader, unlocks itself and leaves
// nothing registered behind.
#include <gtest/gtest.h>

#include <string>

#include "base/ArxJudgeClass.h"
#include "win/dynlinker.h"
#include "win/module.h"

namespace {

class BaseModule : public ::testing::Test {
 protected:
  void SetUp() override { korvelSetInstallFolder(image()); }
  void TearDown() override { acrxDynamicLinker->unloadAll(); }
  static std::wstring image() { return std::wstring(L"" KORVEL_INSTALL_IMAGE); }
};

TEST_F(BaseModule, LoadsFromTheInstallImageAndIsListed) {
  ASSERT_TRUE(acrxLoadApp(L"KORVELArxBase.arx"));
  EXPECT_EQ(acrxDynamicLinker->loadedAppNames(), std::vector<std::wstring>{L"KORVELArxBase.arx"});
  EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(L"KORVELArxBase.arx"));
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(L"korvelarxbase.ARX"), 1);
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(CString(image() + L"/KORVELArxBase.arx")), 0);
}

TEST_F(BaseModule, UnloadsWithoutAnythingToRemove) {
  ASSERT_TRUE(acrxLoadApp(L"KORVELArxBase.arx"));
  EXPECT_TRUE(acrxUnloadApp(L"KORVELArxBase.arx"));
  EXPECT_EQ(ArxJudgeClass::Arx_JudgeisModuleLoaded(L"KORVELArxBase.arx"), 0);
}

TEST(BaseModuleEntry, AnswersEveryMessageWithOk) {
  for (AcRx::AppMsgCode msg : {AcRx::kUnloadAppMsg, AcRx::kLoadDwgMsg, AcRx::kQuitMsg})
    EXPECT_EQ(acrxEntryPoint(msg, nullptr), AcRx::kRetOK);
}

}  // namespace
