/*
 * Exercises the class catalogue through an open connection: reading codes, names and colours,
 * finding classes by name, and inserting, deleting and rewriting rows. SetUp replaces the rows
 * first and then opens db_, which rowsOf also uses to read a table back. The tests tell two kinds
 * of 0 apart: a silent one for a missing connection, table name or row, and one with a message in
 * output_ for a failed statement.
 */
#include "plots/CPlotClassDatabase.h"

#include <string>
#include <vector>

#include "catalogue_fixture.h"

namespace {

using Texts = std::vector<std::wstring>;

class PlotCatalogueTest : public CatalogueFolder {
 protected:
  void SetUp() override {
    CatalogueFolder::SetUp();
    // The odd rows are the cases: blanks around E's name and around R22, the colour abc, a NULL
    // colour, a NULL code, and R21 twice under different names.
    replaceRows(R"(
INSERT INTO 地块主表 (地块代号, 地块名称, 地块颜色) VALUES
  ('R', '居住用地', '50'), ('C', '公共设施用地', '10'), ('E', ' 水域和其他 ', '150'), ('X', '住居', 'abc');
INSERT INTO 城市地块数据表 (地块代号, 地块名称, 地块颜色) VALUES
  ('R2', '二类居住用地', '7'), ('R21', '住宅用地', '52'), (' R22 ', ' 公共服务设施用地', NULL), ('R211', '细分', '1'),
  ('XR2', '外', '3'), (NULL, '无代号', '4'), ('S1', '住宅用地', '8'), ('R21', '重复', '9');
INSERT INTO 城市建设用地平衡表 (地块代号, 地块名称) VALUES ('R', '居住用地'), ('G1', '    公共绿地用地');
)");
    ASSERT_EQ(db_.OpenMdb(mdb()), 1);
  }

  Texts rowsOf(const wchar_t* table) {
    CStringArray codes, names;
    EXPECT_EQ(db_.ReadCodesAndNames(table, codes, names), 1);
    return TextsOf(codes);
  }

  CPlotClassDatabase db_;
};

TEST_F(PlotCatalogueTest, NothingRunsWithoutAConnectionOrATable) {
  CPlotClassDatabase closed;
  // Each of the two lacks one thing: closed gets a good table name but has no connection, db_ is
  // open but gets an empty name.
  for (CPlotClassDatabase* db : {&closed, &db_}) {
    const CString table = db == &closed ? CString(L"地块主表") : CString();
    CStringArray codes, names;
    // Old entries must go even when the read is refused, so that they are not taken for a result.
    codes.Add(L"stale");
    names.Add(L"stale");
    EXPECT_EQ(db->ReadCodesAndNames(table, codes, names), 0);
    EXPECT_EQ(codes.GetSize(), 0);
    EXPECT_EQ(db->ReadSubCodes(table, L"R", codes, names), 0);
    int color = 0;
    EXPECT_EQ(db->GetClassColor(table, L"R", color), 0);
    // A refusal still writes the outputs: colour 1 here, and the default classes E and R below.
    EXPECT_EQ(color, 1);
    CString code, name;
    EXPECT_EQ(db->GetWaterClass(table, code, name), 0);
    EXPECT_EQ(code.str() + name.str(), L"E水域与其他");
    EXPECT_EQ(db->GetResidentialClass(table, code, name), 0);
    EXPECT_EQ(code.str() + name.str(), L"R居住用地");
    EXPECT_EQ(db->ReadCodesByName(table, L"住宅用地", codes), 0);
    EXPECT_EQ(db->InsertClassRow(table, L"Q", L"q", L"1"), 0);
    EXPECT_EQ(db->ClassCodeExists(table, L"R"), 0);
    EXPECT_EQ(db->DeleteClassRow(table, L"R"), 0);
    EXPECT_EQ(db->RewriteCodeNameRows(table, codes, names), 0);
  }
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(PlotCatalogueTest, ReadsKeepTheTableOrderAndNullsAsEmpty) {
  CStringArray codes, names;
  ASSERT_EQ(db_.ReadCodesAndNames(L"城市地块数据表", codes, names), 1);
  EXPECT_EQ(TextsOf(codes), (Texts{L"R2", L"R21", L" R22 ", L"R211", L"XR2", L"", L"S1", L"R21"}));
  EXPECT_EQ(TextsOf(names)[2], L" 公共服务设施用地");
  EXPECT_EQ(TextsOf(names)[5], L"无代号");
  ASSERT_EQ(db_.ReadCodesAndNames(L"城市建设用地平衡表", codes, names), 1);
  EXPECT_EQ(TextsOf(names), (Texts{L"居住用地", L"    公共绿地用地"}));
}

TEST_F(PlotCatalogueTest, SubCodesAreTheTrimmedCodesOneLongerThatHoldTheParent) {
  CStringArray codes, names;
  // R2 has two characters, so codes of three are wanted: R211 is left out, " R22 " counts as R22
  // after trimming, and XR2 holds R2 though it does not begin with it. The names are not trimmed.
  ASSERT_EQ(db_.ReadSubCodes(L"城市地块数据表", L"R2", codes, names), 1);
  EXPECT_EQ(TextsOf(codes), (Texts{L"R21", L"R22", L"XR2", L"R21"}));
  EXPECT_EQ(TextsOf(names), (Texts{L"住宅用地", L" 公共服务设施用地", L"外", L"重复"}));
}

TEST_F(PlotCatalogueTest, ColoursAreTheLeadingIntegerOfTheFirstRow) {
  struct Case {
    const wchar_t* table;
    const wchar_t* code;
    int result;
    int color;
  };
  // A colour text without digits, abc, gives 0 with the answer 1, while a missing code gives
  // colour 1 with the answer 0. The code with quotes must be compared as plain text; read as SQL
  // it would match rows.
  const Case cases[] = {
      {L"城市地块数据表", L"R2", 1, 7},   {L"城市地块数据表", L"R21", 1, 52}, {L"地块主表", L"X", 1, 0},
      {L"地块主表", L"Q", 0, 1},          {L"地块主表", L"R' OR '1'='1", 0, 1},
  };
  for (const Case& c : cases) {
    // A value that no case expects, so colour 1 must have been written by the call.
    int color = -5;
    EXPECT_EQ(db_.GetClassColor(c.table, c.code, color), c.result) << std::wstring(c.code);
    EXPECT_EQ(color, c.color) << std::wstring(c.code);
  }
  EXPECT_EQ(output_.text(), L"");
  // A NULL colour is a read failure: the message, 0 and colour 1; the object still works afterwards.
  int color = 0;
  EXPECT_EQ(db_.GetClassColor(L"城市地块数据表", L" R22 ", color), 0);
  EXPECT_EQ(color, 1);
  EXPECT_NE(output_.text().find(L"读取失败"), std::wstring::npos);
  EXPECT_NE(output_.text().find(L"数据库读取"), std::wstring::npos);
  EXPECT_EQ(db_.GetClassColor(L"城市地块数据表", L"R2", color), 1);
  EXPECT_EQ(color, 7);
}

TEST_F(PlotCatalogueTest, WaterAndResidentialClassesAreTheFirstNamesHoldingTheirWord) {
  CString code, name;
  // The blanks around the stored name are gone, and 和 in place of the default's 与 shows that the
  // row was used.
  EXPECT_EQ(db_.GetWaterClass(L"地块主表", code, name), 1);
  EXPECT_EQ(code.str() + L"|" + name.str(), L"E|水域和其他");
  EXPECT_EQ(db_.GetResidentialClass(L"地块主表", code, name), 1);
  EXPECT_EQ(code.str() + L"|" + name.str(), L"R|居住用地");
  // A table without such a name keeps the defaults.
  EXPECT_EQ(db_.GetWaterClass(L"城市建设用地平衡表", code, name), 1);
  EXPECT_EQ(code.str() + L"|" + name.str(), L"E|水域与其他");
}

TEST_F(PlotCatalogueTest, CodesByNameMatchTheWholeName) {
  CStringArray codes;
  ASSERT_EQ(db_.ReadCodesByName(L"城市地块数据表", L"住宅用地", codes), 1);
  EXPECT_EQ(TextsOf(codes), (Texts{L"R21", L"S1"}));
  // 住宅 is only part of the names; finding no match is a success with an empty list.
  ASSERT_EQ(db_.ReadCodesByName(L"城市地块数据表", L"住宅", codes), 1);
  EXPECT_TRUE(TextsOf(codes).empty());
}

TEST_F(PlotCatalogueTest, InsertExistsAndDeleteTouchOnlyTheirCode) {
  EXPECT_EQ(db_.ClassCodeExists(L"城市地块数据表", L"R21"), 1);
  // Codes are compared untrimmed here, so the row " R22 " does not count as R22, unlike in
  // ReadSubCodes.
  EXPECT_EQ(db_.ClassCodeExists(L"城市地块数据表", L"R22"), 0);
  EXPECT_EQ(db_.InsertClassRow(L"城市地块数据表", L"R2'3", L"O'Brien 用地", L"33"), 1);
  EXPECT_EQ(db_.ClassCodeExists(L"城市地块数据表", L"R2'3"), 1);
  int color = 0;
  EXPECT_EQ(db_.GetClassColor(L"城市地块数据表", L"R2'3", color), 1);
  EXPECT_EQ(color, 33);
  // Two rows of R21: only the first goes.
  EXPECT_EQ(db_.DeleteClassRow(L"城市地块数据表", L"R21"), 1);
  // Eight rows again: the first R21 is gone, the later one stays, and R2'3 has joined at the end.
  EXPECT_EQ(rowsOf(L"城市地块数据表"), (Texts{L"R2", L" R22 ", L"R211", L"XR2", L"", L"S1", L"R21", L"R2'3"}));
  EXPECT_EQ(db_.DeleteClassRow(L"城市地块数据表", L"Q"), 0);
  EXPECT_EQ(db_.DeleteClassRow(L"城市地块数据表", L"' OR ''='"), 0);
  EXPECT_EQ(rowsOf(L"城市地块数据表").size(), 8u);
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(PlotCatalogueTest, TablesTheCatalogueLacksAreRefusedWithTheMessage) {
  CStringArray codes, names;
  // The whole text is taken as one table name, which the catalogue lacks; the check of 地块主表 at the
  // end shows that it was not dropped.
  EXPECT_EQ(db_.ReadCodesAndNames(L"地块主表; DROP TABLE 地块主表", codes, names), 0);
  EXPECT_NE(output_.text().find(L"读取失败"), std::wstring::npos);
  // An unreadable table also refuses a new code, so that none is added unchecked.
  EXPECT_EQ(db_.ClassCodeExists(L"没有的表", L"Q"), 1);
  EXPECT_EQ(db_.InsertClassRow(L"没有的表", L"Q", L"q", L"1"), 0);
  EXPECT_NE(output_.text().find(L"插入失败"), std::wstring::npos);
  EXPECT_EQ(db_.DeleteClassRow(L"没有的表", L"Q"), 0);
  EXPECT_NE(output_.text().find(L"删除失败"), std::wstring::npos);
  EXPECT_EQ(rowsOf(L"地块主表"), (Texts{L"R", L"C", L"E", L"X"}));
}

TEST_F(PlotCatalogueTest, RewritingReplacesTheRowsOrKeepsThemWhole) {
  CStringArray codes, names;
  codes.Add(L"S");
  codes.Add(L"S1");
  names.Add(L"道路广场用地");
  names.Add(L"    道路用地");
  ASSERT_EQ(db_.RewriteCodeNameRows(L"城市建设用地平衡表", codes, names), 1);
  CStringArray readCodes, readNames;
  ASSERT_EQ(db_.ReadCodesAndNames(L"城市建设用地平衡表", readCodes, readNames), 1);
  EXPECT_EQ(TextsOf(readCodes), (Texts{L"S", L"S1"}));
  EXPECT_EQ(TextsOf(readNames), (Texts{L"道路广场用地", L"    道路用地"}));

  // A code without its name fails with the message, and the saved rows stay.
  codes.Add(L"G");
  EXPECT_EQ(db_.RewriteCodeNameRows(L"城市建设用地平衡表", codes, names), 0);
  EXPECT_NE(output_.text().find(L"刷新失败"), std::wstring::npos);
  EXPECT_NE(output_.text().find(L"数据库刷新"), std::wstring::npos);
  ASSERT_EQ(db_.ReadCodesAndNames(L"城市建设用地平衡表", readCodes, readNames), 1);
  EXPECT_EQ(TextsOf(readCodes), (Texts{L"S", L"S1"}));

  // No codes: the table is emptied and the answer is 0.
  codes.RemoveAll();
  // Unlike the 0 above, this one comes with the old rows gone, so a caller cannot take 0 as a sign
  // that nothing changed.
  EXPECT_EQ(db_.RewriteCodeNameRows(L"城市建设用地平衡表", codes, names), 0);
  ASSERT_EQ(db_.ReadCodesAndNames(L"城市建设用地平衡表", readCodes, readNames), 1);
  EXPECT_TRUE(TextsOf(readCodes).empty());
}

}  // namespace
