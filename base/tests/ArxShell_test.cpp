#include "base/ArxShell.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ed/cmdline.h"

namespace {

class ArxShellTest : public testing::Test {
 protected:
  void SetUp() override { korvel::CommandLine::instance().setSource(&empty_); }
  void TearDown() override { korvel::CommandLine::instance().setSource(nullptr); }
  // What the command line reads next, up to the end of what was typed.
  static std::vector<std::wstring> typedWords() {
    std::vector<std::wstring> words;
    for (;;) {
      const korvel::Answer answer = korvel::CommandLine::instance().next();
      if (answer.kind == korvel::Answer::Kind::kCancel) return words;
      words.push_back(answer.text);
    }
  }

  std::istringstream input_;
  korvel::LineSource empty_{input_, true};
};

TEST_F(ArxShellTest, TypesTheTrimmedUpperCaseCommandEndedByABlank) {
  ArxShell::Arx_sendCommandToAutoCAD(L"  zoom e ");
  EXPECT_EQ(typedWords(), (std::vector<std::wstring>{L"ZOOM", L"E"}));
}

TEST_F(ArxShellTest, EmptyCommandTypesABlankOnly) {
  ArxShell::Arx_sendCommandToAutoCAD(L"");
  EXPECT_EQ(typedWords(), std::vector<std::wstring>{L""});
}

}  // namespace
