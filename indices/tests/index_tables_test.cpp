// The planning index tables driven as a planner would: their fixed rows, the row buttons, the text export, the
// Word export's refusals, and the table drawn where the user places it (nothing when the placement is cancelled).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ArxRegedit.h"
#include "base/tests/scale_record.h"
#include "common/install_path.h"
#include "db/layer.h"
#include "db/polyline.h"
#include "db/text.h"
#include "db/textstyle.h"
#include "index_session.h"
#include "indices/IndexCommands.h"
#include "testing/model_space.h"
#include "testing/temp_folder.h"
#include "win/module.h"
#include "win/registry.h"

namespace {

class IndexTableTest : public IndexSession {
 protected:
  void SetUp() override {
    IndexSession::SetUp();
    install_ = folder_.path() / "安装";
    std::filesystem::create_directories(install_ / "导出文件");
    korvelSetRegistryPath((folder_.path() / "registry").string());
    const std::wstring path = korvelFromUtf8(install_.string()) + L"/";
    ASSERT_EQ(ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"installPath", path.c_str()), 1);
  }
  void run(const wchar_t* name) {
    for (const IndexCommand& command : IndexCommandTable())
      if (std::wstring(command.name) == name) return command.function();
    FAIL() << "no command";
  }
  bool shows(const std::wstring& text) const { return output.find(text) != std::wstring::npos; }
  // The text export's lines, each split at its tabs with the padding cut off.
  std::vector<std::vector<std::wstring>> exportedText(const char* file) const {
    std::vector<std::vector<std::wstring>> rows;
    const std::wstring text = korvelFromGbk(readText((install_ / "导出文件" / file).string()));
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find(L"\r\n", start);
      if (end == std::wstring::npos) end = text.size();
      std::vector<std::wstring> cells;
      const std::wstring line = text.substr(start, end - start);
      for (size_t at = 0; at <= line.size();) {
        size_t tab = line.find(L'\t', at);
        if (tab == std::wstring::npos) tab = line.size();
        std::wstring cell = line.substr(at, tab - at);
        while (!cell.empty() && cell.back() == L' ') cell.pop_back();
        cells.push_back(cell);
        at = tab + 1;
      }
      rows.push_back(cells);
      start = end + 2;
    }
    return rows;
  }
  struct DrawnTable {
    std::vector<AcGePoint2d> lineEnds;  // the two ends of every line
    std::vector<std::wstring> texts;
    std::vector<double> textHeights;
    bool onIndexLayer = true;
  };
  DrawnTable drawn() {
    DrawnTable table;
    for (AcDbObjectId id : ModelSpaceIds<AcDbPolyline>(db())) {
      AcDbObjectPointer<AcDbPolyline> line(id, AcDb::kForRead);
      AcGePoint2d a, b;
      line->getPointAt(0, a);
      line->getPointAt(1, b);
      table.lineEnds.push_back(a);
      table.lineEnds.push_back(b);
      table.onIndexLayer = table.onIndexLayer && CString(line->layerName().c_str()) == L"指标表";
    }
    for (AcDbObjectId id : ModelSpaceIds<AcDbText>(db())) {
      AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
      table.texts.push_back(text->textStringConst());
      table.textHeights.push_back(text->height());
      table.onIndexLayer = table.onIndexLayer && CString(text->layerName().c_str()) == L"指标表";
    }
    return table;
  }
  bool hasLayer(const wchar_t* name) {
    AcDbLayerTable* layers = nullptr;
    if (db()->getLayerTable(layers, AcDb::kForRead) != Acad::eOk) return false;
    const bool has = layers->has(name);
    layers->close();
    return has;
  }
  bool hasTextStyle(const wchar_t* name) {
    AcDbTextStyleTable* styles = nullptr;
    if (db()->getTextStyleTable(styles, AcDb::kForRead) != Acad::eOk) return false;
    const bool has = styles->has(name);
    styles->close();
    return has;
  }

  TempFolder folder_{"korvel-index-tables"};
  std::filesystem::path install_;
};

using Rows = std::vector<std::vector<std::wstring>>;

// The economic table goes to the text file with its headings, without the grid's leading blanks, every cell
// trimmed, the labels' two leading blanks too; its nine fixed rows carry their units.
TEST_F(IndexTableTest, EconomicTableToText) {
  script(L"@cell 200 1 1  12.5 \n@cell 200 9 3 户数\n@click 201\n@select 203 2\n@click 1\n@click 2\n");
  run(L"ECONOMYINDEX");
  EXPECT_TRUE(shows(L"城市经济技术指标表:")) << output;
  EXPECT_TRUE(shows(L"[dialog 200] 规划经济指标表")) << output;
  EXPECT_TRUE(shows(L"[dialog 102]")) << output;
  const Rows expected = {
      {L"项目名称", L"数量", L"单位", L"备注"}, {L"用地面积", L"12.5", L"公顷", L""},
      {L"建筑总面积", L"", L"公顷", L""},      {L"居住建筑面积", L"", L"平方米", L""},
      {L"公共建筑面积", L"", L"平方米", L""},  {L"建筑密度", L"", L"%", L""},
      {L"容积率", L"", L"m2/ha", L""},         {L"绿地率", L"", L"%", L""},
      {L"居住人口", L"", L"人", L""},          {L"居住户数", L"", L"户", L"户数"},
  };
  EXPECT_EQ(exportedText("城市规划经济指标表.txt"), expected);
}

// The fixed rows of the other two tables: their count and their first and last labels and units.
TEST_F(IndexTableTest, ComprehensiveAndPublicWorksRows) {
  script(L"@click 201\n@select 203 2\n@click 1\n@click 2\n");
  run(L"COLLIGATEINDEX");
  Rows rows = exportedText("规划综合技术指标表.txt");
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows[0], (std::vector<std::wstring>{L"项目名称", L"数量", L"单位", L"所占比重(%)", L"人均面积(m2/人)"}));
  EXPECT_EQ(rows[1], (std::vector<std::wstring>{L"居住区规划总用地", L"", L"ha", L"", L""}));
  EXPECT_EQ(rows[25], (std::vector<std::wstring>{L"居住区建筑面积(毛)密度", L"", L"万m2/ha", L"", L""}));
  EXPECT_EQ(rows[31], (std::vector<std::wstring>{L"住宅单方综合造价", L"", L"元/m2", L"", L""}));
  script(L"@click 201\n@select 203 2\n@click 1\n@click 2\n");
  run(L"PUBLICPROJECTINDEX");
  rows = exportedText("公用工程指标表.txt");
  ASSERT_EQ(rows.size(), 29u);
  EXPECT_EQ(rows[22], (std::vector<std::wstring>{L"工程量", L"", L"", L""}));
  EXPECT_EQ(rows[28], (std::vector<std::wstring>{L"土方量-挖土", L"", L"m3", L""}));
}

// 添加 puts an empty row below the focused one (below the last: at the end) and frees the label column; 移去
// takes the focused row away.
TEST_F(IndexTableTest, RowsAddedAndRemoved) {
  script(L"@cell 200 9 1 300\n@click 236\n@cell 200 10 0 绿化覆盖率\n@cell 200 10 2 %\n"
         L"@cell 200 2 1 x\n@click 237\n@click 201\n@select 203 2\n@click 1\n@click 2\n");
  run(L"ECONOMYINDEX");
  const Rows rows = exportedText("城市规划经济指标表.txt");
  ASSERT_EQ(rows.size(), 10u) << output;
  EXPECT_EQ(rows[1][0], L"用地面积");
  EXPECT_EQ(rows[2][0], L"居住建筑面积");
  EXPECT_EQ(rows[8], (std::vector<std::wstring>{L"居住户数", L"300", L"户", L""}));
  EXPECT_EQ(rows[9], (std::vector<std::wstring>{L"绿化覆盖率", L"", L"%", L""}));
}

// Without a focused row neither button changes the table.
TEST_F(IndexTableTest, NoFocusedRowNoChange) {
  script(L"@click 236\n@click 237\n@click 201\n@select 203 2\n@click 1\n@click 2\n");
  run(L"ECONOMYINDEX");
  EXPECT_EQ(exportedText("城市规划经济指标表.txt").size(), 10u);
}

// A missing template is said; a table whose data rows were all removed has nothing to send to Word.
TEST_F(IndexTableTest, WordExportRefusals) {
  script(L"@click 201\n@select 203 0\n@click 1\n@click 2\n");
  run(L"ECONOMYINDEX");
  EXPECT_TRUE(shows(L"[message box] 导出到Word失败: 找不到对应的模板文件! [ok] -> ok (default)")) << output;
  output.clear();
  std::wstring lines;
  for (int i = 0; i < 9; ++i) lines += L"@cell 200 1 1 x\n@click 237\n";
  script(lines + L"@click 201\n@select 203 0\n@click 1\n@click 2\n");
  run(L"ECONOMYINDEX");
  EXPECT_FALSE(shows(L"[message box]")) << output;
  EXPECT_TRUE(shows(L"[dialog 200] 规划经济指标表 -> Cancel")) << output;
}

// Without the scale record the text is 5 high, every row 9 and every column half its pixel width: the economic
// table is 207.5 wide and 90 high, its top-left corner where the user placed it, on the layer 指标表.
TEST_F(IndexTableTest, DrawnWhereThePlacementEnds) {
  script(L"@cell 200 1 1 12.5\n@click 203\ndrag 50,50\n100,200\n");
  run(L"ECONOMYINDEX");
  const DrawnTable table = drawn();
  ASSERT_EQ(table.lineEnds.size(), 2u * (5 + 11)) << output;
  EXPECT_TRUE(table.onIndexLayer);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const AcGePoint2d& p : table.lineEnds) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  EXPECT_NEAR(minX, 100, 1e-9);
  EXPECT_NEAR(maxX, 307.5, 1e-9);
  EXPECT_NEAR(maxY, 200, 1e-9);
  EXPECT_NEAR(minY, 110, 1e-9);
  // The headings, nine labels, nine units and the one figure.
  EXPECT_EQ(table.texts.size(), 4u + 9 + 9 + 1);
  EXPECT_EQ(table.texts[0], L"项目名称");
  for (double h : table.textHeights) EXPECT_DOUBLE_EQ(h, 5);
  EXPECT_TRUE(hasTextStyle(L"指标"));
}

// A millimetre drawing with the text height 5 draws 5000 high texts in rows 9000 high; 100 or more is kept.
TEST_F(IndexTableTest, MillimetreDrawingsScaleTheTextHeight) {
  const struct {
    short stored;
    double h;
    double x;  // where the table is placed, apart from the one before
  } cases[] = {{5, 5000, 0}, {150, 150, 1e7}};
  for (const auto& c : cases) {
    WriteScaleRecord({1000, c.stored, 1});
    script(L"@click 203\n" + std::to_wstring(static_cast<long>(c.x)) + L",0\n");
    run(L"PUBLICPROJECTINDEX");
    const DrawnTable table = drawn();
    ASSERT_FALSE(table.textHeights.empty());
    EXPECT_DOUBLE_EQ(table.textHeights.back(), c.h);
    double minY = 0;
    for (const AcGePoint2d& p : table.lineEnds)
      if (p.x >= c.x) minY = std::min(minY, p.y);
    EXPECT_NEAR(minY, -29 * 1.8 * c.h, 1e-6 * c.h);
  }
}

// Esc at the placement leaves the drawing as it was: no entity, no layer, no style.
TEST_F(IndexTableTest, CancelledPlacementLeavesNothing) {
  script(L"@click 203\ndrag 50,50\n*cancel*\n");
  run(L"COLLIGATEINDEX");
  const DrawnTable table = drawn();
  EXPECT_TRUE(table.lineEnds.empty()) << output;
  EXPECT_TRUE(table.texts.empty());
  EXPECT_FALSE(hasLayer(L"指标表"));
  EXPECT_FALSE(hasTextStyle(L"指标"));
}

// A text file that cannot be written is said.
TEST_F(IndexTableTest, FailedTextExportSaid) {
  std::filesystem::remove_all(install_ / "导出文件");
  writeText((install_ / "导出文件").string(), "not a folder");
  script(L"@click 201\n@select 203 2\n@click 1\n@click 2\n");
  run(L"ECONOMYINDEX");
  EXPECT_TRUE(shows(L"导出到记事本: 导出失败!")) << output;
}

}  // namespace
