// Command aliases from the install folder's alias file, read at start and
// again on REINIT.
#include "ed/aliases.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>


#include "command_fixtures.h"
#include "db/circle.h"
#include "session.h"
#include "rx/text_codec.h"
#include "win/module.h"
#include "testing/temp_folder.h"

namespace {

using korvel::CommandAliases;

TEST(CommandAliasFile, LinesWithAStarNameTheirCommand) {
  CommandAliases aliases;
  aliases.loadFromText(
      L";  AutoCAD's own aliases\r\n"
      L"C,        *CIRCLE\r\n"
      L"EXPLORER, START EXPLORER, 1,,\r\n"
      L";开始绿化\r\n"
      L"sc,        *TREESCHEDULE\r\n"
      L"c,        *CIRCLE2\r\n"
      L"BAD\r\n"
      L"X,        *TWO WORDS\r\n"
      L";结束绿化\r\n");
  struct Case {
    const wchar_t* alias;
    const wchar_t* command;  // null: no alias
  };
  const Case cases[] = {{L"SC", L"TREESCHEDULE"}, {L"sc", L"TREESCHEDULE"}, {L"C", L"CIRCLE2"},
                        {L"EXPLORER", nullptr},   {L"BAD", nullptr},          {L"X", nullptr},
                        {L";开始绿化", nullptr}};
  for (const Case& c : cases) {
    auto command = aliases.commandFor(c.alias);
    if (c.command) {
      ASSERT_TRUE(command) << c.alias;
      EXPECT_EQ(*command, c.command);
    } else {
      EXPECT_FALSE(command) << c.alias;
    }
  }
}

class Aliases : public DrawingSession {
 protected:
  void SetUp() override {
    DrawingSession::SetUp();
    std::filesystem::create_directories(folder_.path() / "Arx");
    previousInstall_ = korvelInstallFolder();
    korvelSetInstallFolder(korvelFromUtf8(folder_.path().string()));
  }
  void TearDown() override {
    korvelSetInstallFolder(previousInstall_);
    CommandAliases::instance().loadFromText(L"");
    DrawingSession::TearDown();
  }
  // The alias file as the alias editor writes it: ANSI text, CR LF lines.
  void writeAliasFile(const std::wstring& text) {
    std::ofstream out(folder_.path() / "Arx" / "acad.pgp", std::ios::binary);
    out << korvelToGbk(text);
  }

 private:
  TempFolder folder_{"korvel-aliases"};
  std::wstring previousInstall_;
};

TEST_F(Aliases, ATypedAliasRunsItsCommand) {
  writeAliasFile(L";开始绿化\r\nYQ,        *CIRCLE\r\n;结束绿化\r\n");
  korvel::loadCommandAliases();
  script(L"yq\n5,5\n2\n");
  line().runCommandLoop();
  ASSERT_FALSE(line().failed()) << line().failure();
  AcDbObjectPointer<AcDbCircle> circle(lastEntity(), AcDb::kForRead);
  ASSERT_TRUE(circle);
  EXPECT_DOUBLE_EQ(circle->radius(), 2.0);
}

TEST_F(Aliases, CommandNamesComeBeforeAliases) {
  writeAliasFile(L"LINE,        *CIRCLE\r\n");
  korvel::loadCommandAliases();
  script(L"line\n0,0\n3,0\n\n");
  line().runCommandLoop();
  ASSERT_FALSE(line().failed()) << line().failure();
  EXPECT_TRUE(AcDbObjectPointer<AcDbLine>(lastEntity(), AcDb::kForRead));
}

TEST_F(Aliases, ReinitWithSixteenReadsTheFileAgain) {
  writeAliasFile(L"YQ,        *CIRCLE\r\n");
  korvel::loadCommandAliases();
  writeAliasFile(L"YX,        *CIRCLE\r\n");
  korvel::setSysVarShort(L"CMDECHO", 0);
  // Without the request the aliases stay as they were.
  ASSERT_EQ(acedCommand(RTSTR, L"REINIT", 0), RTNORM);
  EXPECT_TRUE(CommandAliases::instance().commandFor(L"YQ"));
  korvel::setSysVarShort(L"RE-INIT", 16);
  ASSERT_EQ(acedCommand(RTSTR, L"REINIT", 0), RTNORM);
  EXPECT_FALSE(CommandAliases::instance().commandFor(L"YQ"));
  EXPECT_EQ(CommandAliases::instance().commandFor(L"yx"), std::wstring(L"CIRCLE"));
  EXPECT_EQ(korvel::sysVarShort(L"RE-INIT"), 0);
}

TEST_F(Aliases, AMissingFileLeavesNoAliases) {
  writeAliasFile(L"YQ,        *CIRCLE\r\n");
  korvel::loadCommandAliases();
  std::filesystem::remove(std::filesystem::path(korvelToUtf8(korvelInstallFolder())) / "Arx" / "acad.pgp");
  korvel::loadCommandAliases();
  EXPECT_FALSE(CommandAliases::instance().commandFor(L"YQ"));
  script(L"yq\n");
  line().runCommandLoop();
  EXPECT_TRUE(line().failed());
}

// An alias file that is there and cannot be read is said in one line; the session goes on without aliases, and
// a command typed by its name still runs.
TEST_F(Aliases, AnUnreadableFileIsSaidAndLeavesNoAliases) {
  const std::filesystem::path file = std::filesystem::path(korvelToUtf8(korvelInstallFolder())) / "Arx" / "acad.pgp";
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
    const wchar_t* reason;
    bool rootReadsIt;  // root reads a file whatever its permissions say
  };
  const Case cases[] = {
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, L"（它是文件夹）", false},
      {"a pipe", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, L"（它不是文件）", false},
      {"no read permission",
       [](const std::filesystem::path& f) {
         std::ofstream(f) << "YQ,        *CIRCLE\r\n";
         std::filesystem::permissions(f, std::filesystem::perms::owner_read, std::filesystem::perm_options::remove);
       },
       L"（没有读取权限）", true},
  };
  for (const Case& c : cases) {
    if (c.rootReadsIt && ::geteuid() == 0) continue;
    writeAliasFile(L"YQ,        *CIRCLE\r\n");
    korvel::loadCommandAliases();
    std::filesystem::remove(file);
    c.make(file);
    output.clear();
    korvel::loadCommandAliases();
    EXPECT_NE(output.find(L"无法读取命令别名文件 " + korvelFromUtf8(file.string()) + c.reason + L"，命令别名不可用。"),
              std::wstring::npos)
        << c.what << ": " << korvelToUtf8(output);
    EXPECT_FALSE(CommandAliases::instance().commandFor(L"YQ")) << c.what;
    script(L"circle\n5,5\n2\n");
    line().runCommandLoop();
    EXPECT_FALSE(line().failed()) << c.what << ": " << korvelToUtf8(line().failure());
    std::filesystem::remove(file);
  }
}

}  // namespace
