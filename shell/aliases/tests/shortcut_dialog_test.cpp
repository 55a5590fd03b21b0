// The alias editor driven as a user would, over a catalogue and an alias file of its own: aliases checked, stored
// in the catalogue, written into the module's section of acad.pgp, and read again when the dialog closes.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "ado/createcatalogue.h"
#include "base/ArxRegedit.h"
#include "common/install_path.h"
#include "ed/aliases.h"
#include "ed/printf.h"
#include "rx/text_codec.h"
#include "shell/aliases/CShortCutDatabase.h"
#include "shell/aliases/ShortCutCommand.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "win/module.h"
#include "win/registry.h"

namespace {

constexpr const char* kCatalogue = R"(
CREATE TABLE 命令行 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 命令名称 TEXT, ShortCutID TEXT, 功能模块 TEXT, 命令ID TEXT);
INSERT INTO 命令行 (命令名称, ShortCutID, 功能模块, 命令ID) VALUES
  ('绘制草坪', ' ', '绿化', 'DRAWGRASSLAWN'),
  ('绿篱绘制', 'HL', '绿化', 'DRAWGREENFENSE'),
  ('填充草坪', ' ', '绿化', 'FILLGRASSLAWN'),
  ('道路绘制', 'DL', '道路', 'DRAWROAD'),
  ('属性查询修改', 'SX', '道路', 'ROADATTRMODIFY'),
  ('属性查询修改', ' ', '建筑', 'QUERYMODIFYARCH'),
  ('半径修改', 'BJ', '道路', 'MODIFYRADIUS'),
  ('半径修改', ' ', '工具', 'MODIFYRADIUS');
)";

// The desktop host's own lines around the sections the editor writes.
const std::wstring kHostLines = L";  标准别名\r\nL,        *LINE\r\nC,        *CIRCLE\r\n";

class ShortCutDialog : public testing::Test {
 protected:
  void SetUp() override {
    install_ = folder_.path() / "安装";
    std::filesystem::create_directories(install_ / "Database");
    const std::filesystem::path sql = folder_.path() / "rows.sql";
    writeText(sql.string(), kCatalogue);
    ASSERT_EQ(korvelCreateCatalogue(sql.string(), (install_ / "Database" / "命令行.db").string()), "");
    korvelSetRegistryPath((folder_.path() / "registry").string());
    const std::wstring folder = korvelFromUtf8(install_.string()) + L"/";
    ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"installPath", folder.c_str()), 1);
    korvelSetInstallFolder(folder);
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { printed += text; });
    AddTamblinResources();
    korvel::CommandAliases::instance().loadFromText(L"");
  }
  void TearDown() override { korvel::setOutputSink(previous_); }

  // Runs PLOMSHORTCUT with the actions; the rejected ones come back.
  std::deque<std::wstring> Run(const std::vector<std::wstring>& actions) {
    KorvelQueuedInput input;
    for (const std::wstring& action : actions) input.push(action);
    KorvelInputScope scope(input);
    CmdPlomShortcut();
    return input.rejected();
  }
  std::filesystem::path AliasFile() const { return install_ / "Arx" / "acad.pgp"; }
  void WriteAliasFile(const std::wstring& text) const {
    std::filesystem::create_directories(AliasFile().parent_path());
    writeText(AliasFile().string(), korvelToGbk(text));
  }
  std::wstring AliasText() const { return korvelFromGbk(readText(AliasFile().string())); }
  // Every row's alias, in row order.
  std::vector<std::wstring> StoredAliases() {
    CShortCutDatabase database;
    EXPECT_EQ(database.OpenMdb(CString(korvelFromUtf8((install_ / "Database" / "命令行.mdb").string()).c_str())), 1);
    CStringArray aliases, names;
    EXPECT_EQ(database.ReadTwoColumns(CShortCutDatabase::AllRows(), L"ShortCutID", aliases, L"命令名称", names), 1);
    std::vector<std::wstring> out;
    for (INT_PTR i = 0; i < aliases.GetSize(); ++i) out.push_back(aliases[i].str());
    return out;
  }
  bool Shows(const std::wstring& text) const {
    return output_.text().find(text) != std::wstring::npos || printed.find(text) != std::wstring::npos;
  }

  TempFolder folder_{"korvel-aliases"};
  std::filesystem::path install_;
  KorvelCapturedOutput output_;
  KorvelOutputScope outputScope_{output_};
  std::wstring printed;
  korvel::OutputSink previous_;
};

const std::vector<std::wstring> kStored = {L" ", L"HL", L" ", L"DL", L"SX", L" ", L"BJ", L" "};

// A new alias: stored, the module's section appended to the file, and the file read again when the dialog closes,
// so that the alias runs its command.
TEST_F(ShortCutDialog, NewAliasStoredWrittenAndReadAgain) {
  WriteAliasFile(kHostLines);
  EXPECT_TRUE(Run({L"@select 206 绿化", L"@cell 201 1 1  zc ", L"@click 1", L"@click 2"}).empty());
  EXPECT_TRUE(Shows(L"热键自定义:"));
  EXPECT_EQ(StoredAliases(), (std::vector<std::wstring>{L"zc", L"HL", L" ", L"DL", L"SX", L" ", L"BJ", L" "}));
  EXPECT_EQ(AliasText(), kHostLines + L";开始绿化\r\nzc,        *DRAWGRASSLAWN\r\nHL,        *DRAWGREENFENSE\r\n;结束绿化\r\n");
  EXPECT_EQ(korvel::CommandAliases::instance().commandFor(L"ZC"), L"DRAWGRASSLAWN");
  EXPECT_EQ(korvel::CommandAliases::instance().commandFor(L"l"), L"LINE");
}

// Applied again, the section is replaced where it stands and the rest of the file keeps its order; a cleared alias
// is stored as one blank and has no line.
TEST_F(ShortCutDialog, SectionReplacedInPlace) {
  WriteAliasFile(kHostLines + L";开始绿化\r\nHL,        *DRAWGREENFENSE\r\n;结束绿化\r\n;开始道路\r\nDL,        *DRAWROAD\r\n;结束道路\r\n");
  EXPECT_TRUE(Run({L"@select 206 绿化", L"@cell 201 2 1 ", L"@cell 201 3 1 TC", L"@click 1", L"@click 2"}).empty());
  EXPECT_EQ(StoredAliases(), (std::vector<std::wstring>{L" ", L" ", L"TC", L"DL", L"SX", L" ", L"BJ", L" "}));
  EXPECT_EQ(AliasText(), kHostLines + L";开始绿化\r\nTC,        *FILLGRASSLAWN\r\n;结束绿化\r\n;开始道路\r\nDL,        *DRAWROAD\r\n;结束道路\r\n");
}

// What is refused: another command's alias in any letter case, a standard alias, an alias with a blank or a comma,
// and one alias given to two rows at once. The dialog says so, and neither the catalogue nor the file changes; the
// file is not read again at the end.
TEST_F(ShortCutDialog, RefusedAliasesChangeNothing) {
  struct Case {
    std::vector<std::wstring> cells;
    std::wstring message;
  } cases[] = {
      {{L"@cell 201 1 1 dl"}, L"<<绘制草坪>>命令重复!"},
      {{L"@cell 201 1 1 la"}, L"<<绘制草坪>>命令重复!"},
      {{L"@cell 201 3 1 -b"}, L"<<填充草坪>>命令重复!"},
      {{L"@cell 201 1 1 Z C"}, L"<<绘制草坪>>快捷字符串不能含有空格、逗号、分号或星号!"},
      {{L"@cell 201 3 1 ZC,*LINE"}, L"<<填充草坪>>快捷字符串不能含有空格、逗号、分号或星号!"},
      {{L"@cell 201 1 1 ZC", L"@cell 201 3 1 zc"}, L"<<填充草坪>>命令重复!"},
  };
  for (const Case& c : cases) {
    WriteAliasFile(kHostLines);
    std::vector<std::wstring> actions = {L"@select 206 绿化"};
    actions.insert(actions.end(), c.cells.begin(), c.cells.end());
    actions.insert(actions.end(), {L"@click 1", L"@click 2"});
    const size_t seen = output_.lines().size();
    EXPECT_TRUE(Run(actions).empty());
    const std::vector<std::wstring> lines = output_.lines();
    bool said = false;
    for (size_t i = seen; i < lines.size(); ++i)
      said = said || lines[i].find(L"[message box] 命令设置 (warning): " + c.message) == 0;
    EXPECT_TRUE(said) << korvelToUtf8(c.message) << korvelToUtf8(output_.text());
    EXPECT_EQ(StoredAliases(), kStored);
    EXPECT_EQ(AliasText(), kHostLines);
    EXPECT_FALSE(korvel::CommandAliases::instance().commandFor(L"L"));
  }
}

// A command's own alias, and the alias the same command has under another module, are taken; another command of
// the same name does not take its namesake's alias.
TEST_F(ShortCutDialog, OwnAliasAndTheSameCommandsAliasAccepted) {
  EXPECT_TRUE(Run({L"@select 206 工具", L"@cell 201 1 1 bj", L"@click 1", L"@select 206 道路", L"@click 1",
                   L"@select 206 建筑", L"@cell 201 1 1 sx", L"@click 1", L"@click 2"})
                  .empty());
  EXPECT_EQ(StoredAliases(), (std::vector<std::wstring>{L" ", L"HL", L" ", L"DL", L"SX", L" ", L"BJ", L"bj"}));
  EXPECT_TRUE(Shows(L"[message box] 命令设置 (warning): <<属性查询修改>>命令重复!"));
  // No alias file yet: the first apply makes it with the section.
  EXPECT_EQ(AliasText(), L";开始工具\r\nbj,        *MODIFYRADIUS\r\n;结束工具\r\n;开始道路\r\nDL,        *DRAWROAD\r\n"
                         L"SX,        *ROADATTRMODIFY\r\nBJ,        *MODIFYRADIUS\r\n;结束道路\r\n");
}

// No module chosen, no apply, or nothing to say: nothing is written and nothing read again.
TEST_F(ShortCutDialog, NothingToApply) {
  EXPECT_TRUE(Run({L"@click 1", L"@select 206 0", L"@click 1", L"@select 206 绿化", L"@click 2"}).empty());
  EXPECT_EQ(StoredAliases(), kStored);
  EXPECT_FALSE(std::filesystem::exists(AliasFile()));
  // A module without aliases and without a section gets none.
  EXPECT_TRUE(Run({L"@select 206 建筑", L"@cell 201 1 1  ", L"@click 1", L"@click 2"}).empty());
  EXPECT_EQ(StoredAliases(), kStored);
  EXPECT_FALSE(std::filesystem::exists(AliasFile()));
}

TEST_F(ShortCutDialog, MissingCatalogueClosesTheDialog) {
  std::filesystem::remove(install_ / "Database" / "命令行.db");
  EXPECT_TRUE(Run({}).empty());
  const std::wstring file = korvelFromUtf8((install_ / "Database" / "命令行.db").string());
  EXPECT_TRUE(Shows(L"找不到数据库文件" + file + L"!")) << korvelToUtf8(output_.text());
  EXPECT_FALSE(std::filesystem::exists(AliasFile()));
}

}  // namespace
