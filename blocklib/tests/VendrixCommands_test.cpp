/*
 * Checks the table of library commands: its size and order, and that its presets lead to blocks in
 * the catalogues. The first test looks at eight sample rows by position. The second splits each
 * preset into root, level 1 and level 2 and follows it from the root's database to the files of
 * the blocks.
 */
#include "blocklib/VendrixCommands.h"

#include <set>
#include <string>

#include "blocklib/CBlockLibraryDatabase.h"
#include "library_fixture.h"

namespace {

using CommandTable = LibraryTest;

TEST_F(CommandTable, FiftyThreeCommandsInTheirOrder) {
  const auto table = VendrixCommandTable();
  ASSERT_EQ(table.size(), 53u);
  std::set<std::wstring> names;
  // insert answers false for a name already in the set, so a repeated command name fails here.
  for (const VendrixCommand& c : table) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  struct Row {
    std::size_t at;
    const wchar_t* name;
    const wchar_t* preset;
    const wchar_t* prompt;
  } rows[] = {{0, L"VENDRIX", nullptr, L"\n图库中心:"},
              {1, L"INSERTPARTERRE", L"平面\\园林绿化\\花坛", L"\n花坛:"},
              {15, L"INSERTSWTREE", L"三维\\绿化\\三维树", L"\n三维树:"},
              {23, L"DEFINEVENDRIX", nullptr, L"\n自定义:"},
              {34, L"INSERTLMVDRAWING", L"立面\\竖向详图\\道路详图", L"\n竖向详图:"},
              {46, L"INSERTZARCHSKETCH", L"平面\\做法图\\建筑小品Z", L"\n建筑小品:"},
              {47, L"INSERTZBORDER", L"平面\\做法图\\花坛Z", L"\n花坛:"},
              {52, L"INSERTZPUMPDETAILDRAW", L"平面\\做法图\\水泵详图", L"\n水泵详图:"}};
  for (const Row& r : rows) {
    EXPECT_EQ(std::wstring(table[r.at].name), r.name);
    // A std::wstring can't be built from a null pointer, so a command without a preset is compared
    // as a dash.
    EXPECT_EQ(table[r.at].preset ? std::wstring(table[r.at].preset) : L"-", r.preset ? r.preset : L"-");
    EXPECT_EQ(std::wstring(table[r.at].prompt), r.prompt);
  }
}

// Every preset names a category of the library's own catalogues, with blocks in it.
TEST_F(CommandTable, EveryPresetOpensACategoryWithBlocks) {
  for (const VendrixCommand& c : VendrixCommandTable()) {
    if (!c.preset) continue;
    CString preset = c.preset;
    int pos = 0;
    // Each call moves pos past one part, so the three calls must stay in this order: 平面\园林绿化\花坛
    // gives 平面, then 园林绿化, then 花坛.
    const CString root = preset.Tokenize(L"\\", pos);
    const CString level1 = preset.Tokenize(L"\\", pos);
    const CString level2 = preset.Tokenize(L"\\", pos);
    CBlockLibraryDatabase db;
    ASSERT_EQ(db.OpenMdb(mdb(korvelToUtf8(root.str()))), 1) << c.name;
    int id = 0;
    ASSERT_EQ(db.GetIdByName(L"一级关联", level1, id), 1) << c.name;
    CStringArray level2Names, names, dwg, sld;
    ASSERT_EQ(db.GetNamesByParentId(L"二级关联", id, level2Names), 1);
    bool found = false;
    for (INT_PTR i = 0; i < level2Names.GetSize(); ++i) found = found || level2Names[i] == level2;
    EXPECT_TRUE(found) << c.name;
    ASSERT_EQ(db.GetBlocksByType(L"DwgSld", level2, names, dwg, sld), 1);
    EXPECT_GE(names.GetSize(), 2) << c.name;
    for (INT_PTR i = 0; i < dwg.GetSize(); ++i) {
      // A drawing listed as A.DWG loses its last four characters and is looked for as A.dxf; a
      // slide is looked for under its own name.
      EXPECT_TRUE(std::filesystem::exists(install_ / "图库" / korvelToUtf8(dwg[i].Left(dwg[i].GetLength() - 4).str() + L".dxf")));
      EXPECT_TRUE(std::filesystem::exists(install_ / "图库" / korvelToUtf8(sld[i].str()))) << sld[i].str();
    }
  }
}

}  // namespace
