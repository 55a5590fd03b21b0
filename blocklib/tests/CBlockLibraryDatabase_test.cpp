/*
 * Checks the block catalogue's database routines against a small SQLite catalogue: lookups, adds,
 * deletes, renames, transactions and the plans of two queries. Each test on the shared fixture
 * starts with a newly written catalogue that db_ has open. It changes the tables through the
 * routines, which answer 1 or 0, and reads them back as lists of strings. Message boxes are caught
 * as text in output_.
 */
#include "blocklib/CBlockLibraryDatabase.h"

#include <string>
#include <vector>

#include "library_fixture.h"
#include "ui/input_source.h"

namespace {

using Texts = std::vector<std::wstring>;

Texts texts(const CStringArray& values) {
  Texts out;
  for (INT_PTR i = 0; i < values.GetSize(); ++i) out.push_back(values[i].str());
  return out;
}

class CatalogueTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // Each table holds a repeated name: 园林绿化 has the ids 1 and 3, 花坛 stands under the parents 1
    // and 2, and two 圆坛 rows agree in all four columns. By these the tests tell a change to the
    // first match from a change to every match, so keep the rows and their order.
    replaceCatalogue("平面", R"(
INSERT INTO 一级关联 (ID, 名称) VALUES (1, '园林绿化'), (2, '常用'), (3, '园林绿化');
INSERT INTO 二级关联 (名称, 关联号) VALUES ('花坛', 1), ('平面树1', 1), ('花坛', 2), ('指北针', 2);
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES
  ('花坛', '圆坛', 'A.DWG', 'A.SLD'), ('花坛', '圆坛', 'A.DWG', 'A.SLD'), ('平面树1', '松', 'B.DWG', 'B.SLD');
)");
    ASSERT_EQ(db_.OpenMdb(mdb("平面")), 1);
  }

  // The query has no ORDER BY, so the lists the tests expect rely on the rows coming back in the
  // order they were inserted.
  Texts column(const wchar_t* table, const wchar_t* name) {
    CStringArray values;
    EXPECT_EQ(db_.ReadColumn(AdoQuery(L"SELECT * FROM %t").table(table), name, values), 1);
    return texts(values);
  }
  Texts blocksOf(const wchar_t* type) {
    CStringArray names, dwg, sld;
    EXPECT_EQ(db_.GetBlocksByType(L"DwgSld", type, names, dwg, sld), 1);
    return texts(names);
  }

  CBlockLibraryDatabase db_;
};

TEST_F(CatalogueTest, NothingRunsWithoutACatalogueOrATable) {
  CBlockLibraryDatabase closed;
  int id = 0;
  // The closed object gets a real table name and the open one an empty name, so each pass has just
  // one reason for the refusal.
  for (CBlockLibraryDatabase* db : {&closed, &db_}) {
    const CString table = db == &closed ? CString(L"DwgSld") : CString();
    EXPECT_EQ(db->GetIdByName(table, L"园林绿化", id), 0);
    // A refused lookup still writes 1 to id. The variable starts at 0, so the first pass would
    // catch a call that left it alone.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(db->AddLevel1Category(table, L"x"), 0);
    EXPECT_EQ(db->AddLevel2Category(table, 1, L"x"), 0);
    EXPECT_EQ(db->AddBlockRecord(table, L"a", L"b", L"c", L"d"), 0);
    EXPECT_EQ(db->DeleteLevel1Category(table, 1, L"x"), 0);
    EXPECT_EQ(db->DeleteLevel2Category(table, 1, L"x"), 0);
    EXPECT_EQ(db->DeleteBlockRecord(table, L"a", L"b", L"c", L"d"), 0);
    EXPECT_EQ(db->RenameLevel1Category(table, L"a", L"b"), 0);
    EXPECT_EQ(db->RenameLevel2Category(table, 1, L"a", L"b"), 0);
    EXPECT_EQ(db->UpdateBlockRecord(table, L"a", L"a", L"b", L"b", L"c", L"c", L"d", L"d"), 0);
    EXPECT_EQ(db->RenameBlockCategory(table, L"a", L"b"), 0);
  }
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(CatalogueTest, LookupsTakeTheFirstRow) {
  int id = 0;
  EXPECT_EQ(db_.GetIdByName(L"一级关联", L"园林绿化", id), 1);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(db_.GetIdByName(L"一级关联", L"没有", id), 0);
  EXPECT_EQ(id, 1);
}

TEST_F(CatalogueTest, AddsWriteEveryColumnAndLevel2RowsFindTheirParent) {
  EXPECT_EQ(db_.AddLevel1Category(L"一级关联", L"装饰"), 1);
  int id = 0;
  ASSERT_EQ(db_.GetIdByName(L"一级关联", L"装饰", id), 1);
  // The ids in the fixture end at 3, so the new row gets 4, and the level-2 row below is filed
  // under that number.
  EXPECT_EQ(id, 4);
  EXPECT_EQ(db_.AddLevel2Category(L"二级关联", id, L"西式元素"), 1);
  CStringArray names;
  ASSERT_EQ(db_.GetNamesByParentId(L"二级关联", id, names), 1);
  EXPECT_EQ(texts(names), Texts{L"西式元素"});
  EXPECT_EQ(db_.AddBlockRecord(L"DwgSld", L"西式元素", L"柱头", L"Z.DWG", L"Z.SLD"), 1);
  EXPECT_EQ(blocksOf(L"西式元素"), Texts{L"柱头"});
}

TEST_F(CatalogueTest, DeletesTakeOnlyTheFirstMatch) {
  EXPECT_EQ(db_.DeleteBlockRecord(L"DwgSld", L"花坛", L"圆坛", L"A.DWG", L"A.SLD"), 1);
  EXPECT_EQ(blocksOf(L"花坛"), Texts{L"圆坛"});
  // The 圆坛 row that is left differs from this call only in the slide name, so the 0 shows that the
  // slide takes part in the match.
  EXPECT_EQ(db_.DeleteBlockRecord(L"DwgSld", L"花坛", L"圆坛", L"A.DWG", L"X.SLD"), 0);
  EXPECT_EQ(db_.DeleteLevel2Category(L"二级关联", 2, L"花坛"), 1);
  EXPECT_EQ(column(L"二级关联", L"名称"), (Texts{L"花坛", L"平面树1", L"指北针"}));
  // The row with id 3 goes and its namesake with id 1 stays. The repeated call finds no such pair
  // and answers 0.
  EXPECT_EQ(db_.DeleteLevel1Category(L"一级关联", 3, L"园林绿化"), 1);
  EXPECT_EQ(db_.DeleteLevel1Category(L"一级关联", 3, L"园林绿化"), 0);
  EXPECT_EQ(column(L"一级关联", L"名称"), (Texts{L"园林绿化", L"常用"}));
}

TEST_F(CatalogueTest, RenamesChangeTheFirstOrEveryMatchAsTheyShould) {
  EXPECT_EQ(db_.RenameLevel1Category(L"一级关联", L"园林绿化", L"绿化"), 1);
  EXPECT_EQ(column(L"一级关联", L"名称"), (Texts{L"绿化", L"常用", L"园林绿化"}));
  // Only the rows under the given parent: the other 花坛 keeps its name.
  EXPECT_EQ(db_.RenameLevel2Category(L"二级关联", 1, L"花坛", L"花池"), 1);
  EXPECT_EQ(column(L"二级关联", L"名称"), (Texts{L"花池", L"平面树1", L"花坛", L"指北针"}));
  // A level-2 or block category rename that matches no row still answers 1. UpdateBlockRecord is
  // stricter: its second call below answers 0, because the 平面树1 row has already become 平面树2.
  EXPECT_EQ(db_.RenameLevel2Category(L"二级关联", 1, L"没有", L"x"), 1);
  EXPECT_EQ(db_.RenameBlockCategory(L"DwgSld", L"花坛", L"花池"), 1);
  EXPECT_EQ(blocksOf(L"花池"), (Texts{L"圆坛", L"圆坛"}));
  EXPECT_EQ(db_.RenameBlockCategory(L"DwgSld", L"没有", L"x"), 1);
  EXPECT_EQ(db_.UpdateBlockRecord(L"DwgSld", L"平面树1", L"平面树2", L"松", L"柏", L"B.DWG", L"C.DWG", L"B.SLD",
                                  L"C.SLD"),
            1);
  EXPECT_EQ(blocksOf(L"平面树2"), Texts{L"柏"});
  EXPECT_EQ(db_.UpdateBlockRecord(L"DwgSld", L"平面树1", L"x", L"松", L"x", L"B.DWG", L"x", L"B.SLD", L"x"), 0);
  EXPECT_EQ(column(L"DwgSld", L"Dwg文件"), (Texts{L"A.DWG", L"A.DWG", L"C.DWG"}));
}

TEST_F(CatalogueTest, NamesAreValuesWhateverTheyHold) {
  const wchar_t* const odd[] = {L"x' OR '1'='1", L"a'; DROP TABLE DwgSld --", L"..\\..\\etc", L"/tmp/x", L"\"q\""};
  for (const wchar_t* name : odd) {
    ASSERT_EQ(db_.AddLevel1Category(L"一级关联", name), 1) << name;
    ASSERT_EQ(db_.AddBlockRecord(L"DwgSld", name, name, L"A.DWG", L"A.SLD"), 1) << name;
    EXPECT_EQ(blocksOf(name), Texts{name});
    EXPECT_EQ(db_.RenameBlockCategory(L"DwgSld", name, name), 1);
    EXPECT_EQ(db_.DeleteBlockRecord(L"DwgSld", name, name, L"A.DWG", L"A.SLD"), 1);
  }
  // Each odd name was added to both tables but deleted only from DwgSld. The two 花坛 rows are
  // therefore untouched, and the level-1 table has grown from 3 rows to 8.
  EXPECT_EQ(blocksOf(L"花坛").size(), 2u);
  EXPECT_EQ(column(L"一级关联", L"名称").size(), 3u + std::size(odd));
}

TEST_F(CatalogueTest, ChangesMadeTogetherCanBeTakenBack) {
  ASSERT_EQ(db_.BeginChanges(), 1);
  EXPECT_EQ(db_.RenameLevel2Category(L"二级关联", 1, L"花坛", L"花池"), 1);
  EXPECT_EQ(db_.RenameBlockCategory(L"DwgSld", L"花坛", L"花池"), 1);
  // The two renames touch different tables, and one rollback has to restore both.
  db_.RollbackChanges();
  EXPECT_EQ(blocksOf(L"花坛").size(), 2u);
  EXPECT_EQ(column(L"二级关联", L"名称"), (Texts{L"花坛", L"平面树1", L"花坛", L"指北针"}));
}

TEST_F(CatalogueTest, ACommitThatFailsAnswersZeroAndShowsTheBox) {
  KorvelQueuedInput input;
  KorvelInputScope scope(input);
  // No BeginChanges came before, so there is nothing to commit. The failure must not spoil the
  // connection: the begin, rename and commit below go through on it.
  EXPECT_EQ(db_.CommitChanges(), 0);
  EXPECT_FALSE(output_.text().empty());
  ASSERT_EQ(db_.BeginChanges(), 1);
  EXPECT_EQ(db_.RenameBlockCategory(L"DwgSld", L"花坛", L"花池"), 1);
  EXPECT_EQ(db_.CommitChanges(), 1);
  EXPECT_EQ(blocksOf(L"花池").size(), 2u);
}

TEST_F(CatalogueTest, ARefusedStatementShowsTheRoutinesBox) {
  KorvelQueuedInput input;
  KorvelInputScope scope(input);
  EXPECT_EQ(db_.AddBlockRecord(L"一级关联", L"a", L"b", L"c", L"d"), 0);
  EXPECT_NE(output_.text().find(L"插入失败"), std::wstring::npos);
  EXPECT_NE(output_.text().find(L"数据库插入"), std::wstring::npos);
}

// A library of 5,000 blocks in 200 categories: a category's blocks and a
// level-1 category's children are found through the indexes, without a walk
// over the whole table.
TEST_F(CatalogueTest, CategoryLookupsUseTheIndexes) {
  std::string rows = "INSERT INTO 一级关联 (名称) VALUES ('一级');\nINSERT INTO 二级关联 (名称, 关联号) VALUES ";
  for (int c = 0; c < 200; ++c) rows += (c ? ",('类" : "('类") + std::to_string(c) + "', 1)";
  rows += ";\nINSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES ";
  // Block b goes to category b % 200, so 类7 gets the blocks 7, 207, 407 and so on up to 4807,
  // which makes 5000 / 200 = 25.
  for (int b = 0; b < 5000; ++b) {
    const std::string n = std::to_string(b);
    rows += (b ? ",('类" : "('类") + std::to_string(b % 200) + "','块" + n + "','B" + n + ".DWG','B" + n + ".SLD')";
  }
  replaceCatalogue("立面", rows + ";\n");
  CBlockLibraryDatabase big;
  ASSERT_EQ(big.OpenMdb(mdb("立面")), 1);
  CStringArray names, dwg, sld;
  ASSERT_EQ(big.GetBlocksByType(L"DwgSld", L"类7", names, dwg, sld), 1);
  EXPECT_EQ(names.GetSize(), 25);
  struct Case {
    const wchar_t* query;
    const wchar_t* table;
    const wchar_t* index;
  } cases[] = {{CDatabaseOper::kBlocksByTypeQuery, L"DwgSld", L"DwgSld_类型"},
               {CDatabaseOper::kNamesByParentIdQuery, L"二级关联", L"二级关联_关联号"}};
  for (const Case& c : cases) {
    CStringArray plan;
    const std::wstring sql = std::wstring(L"EXPLAIN QUERY PLAN ") + c.query;
    // The same value fills both queries, though the second takes a parent id. Only the plan is
    // read, so the value need not match a row.
    const AdoQuery explain = AdoQuery(sql.c_str()).table(c.table).value(L"类7");
    ASSERT_EQ(big.ReadColumn(explain, L"detail", plan), 1);
    ASSERT_EQ(plan.GetSize(), 1);
    // SQLite begins a plan line with SEARCH when it looks rows up by key and with SCAN when it
    // walks the whole table, hence position 0.
    EXPECT_EQ(plan[0].Find(L"SEARCH"), 0) << plan[0].str();
    EXPECT_NE(plan[0].Find(CString(L"INDEX ") + c.index), -1) << plan[0].str();
  }
}

}  // namespace
