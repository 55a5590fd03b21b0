/*
 * Covers scripted runs of a desktop program: how script lines become actions and how a run becomes
 * an exit status. The fixture writes a script, builds a command line with its own registry file
 * and hands a body to korvelRunDesktopProgram, while the output is captured.
 */
#include "desktop_program.h"

#include <gtest/gtest.h>

#include <sstream>

#include "testing/temp_folder.h"
#include "ui/message_box.h"
#include "ui/output_sink.h"
#include "win/registry.h"

namespace {

TEST(ScriptInput, ActionsAreReadAsTheyAreAskedForAndCommentsSkipped) {
  std::istringstream script("; the user\n\n@click 1000\r\n@msgbox yes\nplain text\n@click 2\n");
  KorvelScriptInput input(script);
  EXPECT_EQ(input.peekAction(), L"@click 1000");
  // Only the line asked for has been read so far.
  std::string rest;
  std::getline(script, rest);
  EXPECT_EQ(rest, "@msgbox yes");
  input.takeAction();
  // "plain text" is no action, so peeking gives nothing and does not skip it; it stays first among
  // the left-over lines.
  EXPECT_EQ(input.peekAction(), std::nullopt);
  EXPECT_EQ(input.leftOver(), (std::vector<std::wstring>{L"plain text", L"@click 2"}));
}

class DesktopProgramTest : public testing::Test {
 protected:
  int run(const std::string& scriptText, const std::function<void()>& body) {
    const std::string script = folder.write("script.txt", scriptText).string();
    const std::string registry = folder.file("registry");
    const char* argv[] = {"setup", "--registry", registry.c_str(), "--script", script.c_str()};
    return korvelRunDesktopProgram("setup", 5, const_cast<char**>(argv), body);
  }
  // Asks one yes/no question, so a fitting script holds a single "@msgbox" line with one of these
  // answers.
  static void askOnce() { korvelMessageBox(nullptr, L"真要卸载 KORVEL V6.0 吗?", L"卸载软件", MB_YESNO); }

  TempFolder folder{"korvel-program"};
  KorvelCapturedOutput output;
  KorvelOutputScope scope{output};
};

// 0 means every action was used. 1 stands for an answer the box does not offer ("maybe") or an
// action left over ("@click 1"), 2 for an unknown option or a script that cannot be opened.
TEST_F(DesktopProgramTest, TheExitStatusSaysWhetherTheScriptWasFollowed) {
  EXPECT_EQ(run("@msgbox no\n", askOnce), 0);
  EXPECT_NE(output.text().find(L"[yes/no] -> no"), std::wstring::npos);
  EXPECT_EQ(run("@msgbox maybe\n", askOnce), 1);
  EXPECT_EQ(run("@msgbox no\n@click 1\n", askOnce), 1);
  const char* wrong[] = {"setup", "--install", "x"};
  EXPECT_EQ(korvelRunDesktopProgram("setup", 3, const_cast<char**>(wrong), askOnce), 2);
  const char* missing[] = {"setup", "--script", "/nonexistent/script"};
  EXPECT_EQ(korvelRunDesktopProgram("setup", 3, const_cast<char**>(missing), askOnce), 2);
}

TEST_F(DesktopProgramTest, TheRegistryFileOfTheCommandLineIsTheOneInUse) {
  std::string used;
  run("", [&used] { used = korvelRegistryPath(); });
  EXPECT_EQ(used, folder.file("registry"));
}

}  // namespace
