// The menu table is data typed from the menu list: its shape is checked against the list's own counts.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "shell/menubar/MenuTable.h"

namespace {

struct MenuShape {
  const wchar_t* title;
  const wchar_t* banner;
  int items;
  int separators;
};

constexpr MenuShape kShapes[] = {
    {L" KORVEL系统", L"KORVEL 系统", 11, 2}, {L" 道路", L"KORVEL 道路", 29, 5},
    {L" 绿化", L"KORVEL 绿化", 21, 2},       {L" 园林", L"KORVEL 园林", 22, 2},
    {L" 地块", L"KORVEL 地块", 18, 3},       {L" 建筑", L"KORVEL 建筑", 8, 1},
    {L" 三维", L"KORVEL 三维", 18, 2},       {L" 竖向", L"KORVEL 竖向", 16, 2},
    {L" 标注", L"KORVEL 标注", 28, 3},       {L" 工具", L"KORVEL 工具集", 28, 3},
    {L" 显示", L"KORVEL 显示控制", 14, 2},   {L" 指标", L"KORVEL 指标报表", 10, 1},
    {L" 做法图", L"KORVEL 做法图", 16, 0},   {L" 图库中心", L"KORVEL 图库中心", 25, 3},
};

TEST(MenuTable, MenusItemsAndSeparators) {
  const auto menus = MenuTable();
  ASSERT_EQ(menus.size(), std::size(kShapes));
  int items = 0;
  int separators = 0;
  for (size_t k = 0; k < menus.size(); ++k) {
    EXPECT_STREQ(menus[k].title, kShapes[k].title);
    EXPECT_STREQ(menus[k].banner, kShapes[k].banner);
    int menuItems = 0;
    int menuSeparators = 0;
    for (const MenuEntry& entry : menus[k].entries) (entry.text ? menuItems : menuSeparators)++;
    EXPECT_EQ(menuItems, kShapes[k].items) << k + 1;
    EXPECT_EQ(menuSeparators, kShapes[k].separators) << k + 1;
    items += menuItems;
    separators += menuSeparators;
  }
  EXPECT_EQ(items, 264);
  EXPECT_EQ(separators, 31);
}

// One id per command and one command per id: 252 of each, and the command message's low 16 bits tell all 252
// apart (the id minus 327680 for these ids).
TEST(MenuTable, OneIdPerCommand) {
  std::map<UINT, std::wstring> commandOfId;
  std::map<std::wstring, UINT> idOfCommand;
  std::set<UINT> messageIds;
  for (const MenuDef& menu : MenuTable())
    for (const MenuEntry& entry : menu.entries) {
      if (!entry.text) continue;
      auto [byId, newId] = commandOfId.emplace(entry.id, entry.command);
      EXPECT_EQ(byId->second, entry.command) << entry.id;
      auto [byCommand, newCommand] = idOfCommand.emplace(entry.command, entry.id);
      EXPECT_EQ(byCommand->second, entry.id) << byCommand->first;
      messageIds.insert(entry.id & 0xFFFF);
      EXPECT_EQ(entry.id & 0xFFFF, entry.id - 327680);
    }
  EXPECT_EQ(commandOfId.size(), 252u);
  EXPECT_EQ(idOfCommand.size(), 252u);
  EXPECT_EQ(messageIds.size(), 252u);
  EXPECT_STREQ(MenuCommandOf(22321), L"SYSTEMINIT");
  EXPECT_STREQ(MenuCommandOf(35346), L"HATCHAREASTART");
  EXPECT_EQ(MenuCommandOf(1), nullptr);
}

// Ids lie in blocks of 1000 per menu (350001 + 1000 x (k - 1) upward). Outside its menu's block lie the second
// items of the twelve commands two menus share, and nine single items.
TEST(MenuTable, IdsOutsideTheirMenusBlock) {
  std::set<std::pair<int, std::wstring>> outside;
  const auto menus = MenuTable();
  for (size_t k = 0; k < menus.size(); ++k)
    for (const MenuEntry& entry : menus[k].entries) {
      const UINT first = 350001 + 1000 * static_cast<UINT>(k);
      if (entry.text && (entry.id < first || entry.id >= first + 999)) outside.emplace(k + 1, entry.text);
    }
  const std::set<std::pair<int, std::wstring>> expected = {
      // the twelve shared commands, at their second menu
      {10, L"半径修改"}, {10, L"块缩放"}, {10, L"块替换"}, {10, L"填充图案编辑"}, {10, L"面积统计标注"},
      {14, L"三维树"}, {14, L"三维路灯"}, {8, L"采集等高线"}, {8, L"离散等高线"}, {9, L"标高标注"},
      {9, L"坡度标注"}, {10, L"测量长度"},
      // the nine single items with an id of another menu's block
      {3, L"沿线树木"}, {4, L"填充图案面积统计"}, {10, L"倒圆切角"}, {10, L"圆切转换"}, {11, L"置前显示"},
      {11, L"置后显示"}, {11, L"调整显示次序"}, {11, L"保存视窗"}, {11, L"管理视窗"}};
  EXPECT_EQ(outside, expected);
}

// The commands that differ from their neighbours: the host's own toolbar in lower case, one item text sending two
// commands in two menus.
TEST(MenuTable, SpecialItems) {
  std::map<std::pair<int, std::wstring>, std::wstring> sent;
  const auto menus = MenuTable();
  for (size_t k = 0; k < menus.size(); ++k)
    for (const MenuEntry& entry : menus[k].entries)
      if (entry.text) sent[{static_cast<int>(k + 1), entry.text}] = entry.command;
  EXPECT_EQ((sent[{1, L"工具栏"}]), L"toolbar");
  EXPECT_EQ((sent[{8, L"标高标注"}]), L"DIMPIPEELE");
  EXPECT_EQ((sent[{9, L"标高标注"}]), L"DIMELEVATION");
  EXPECT_EQ((sent[{3, L"图块缩放"}]), L"SCALEBLOCK");
  EXPECT_EQ((sent[{10, L"块缩放"}]), L"SCALEBLOCK");
  EXPECT_EQ((sent[{14, L"图库中心..."}]), L"VENDRIX");
}

}  // namespace
