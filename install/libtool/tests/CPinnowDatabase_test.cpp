/*
 * Runs CPinnowDatabase against a real SQLite catalogue in a temporary folder and checks its return
 * values, the lists it fills and the boxes it shows. SetUp builds the catalogue from kPlanRows and
 * opens it under its .mdb name. The tests then work through db_, while blockRows reads the same
 * file over a connection of its own, so an insert is judged by what reached the file. Boxes land
 * in output_, so an empty capture means that none was shown.
 */
#include "install/libtool/CPinnowDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"

namespace {

std::vector<std::wstring> items(const CStringArray& list) {
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) out.push_back(list[i].str());
  return out;
}

CStringArray list(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* t : texts) out.Add(t);
  return out;
}

// The path travels as a value beside the SQL text, so a quote in it cannot end a literal.
AdoQuery slideQuery(const wchar_t* path) {
  return AdoQuery(L" SELECT * FROM  %t  Where Sld文件=? ").table(L"DwgSld").value(_variant_t(path));
}

class PinnowDatabase : public CatalogueTest {
 protected:
  void SetUp() override {
    makeCatalogue("平面", kPlanRows);
    // A fatal failure here keeps the test body from running, so no test works on an unopened db_.
    ASSERT_TRUE(db_.Open(mdb("平面")));
  }
  // The DwgSld rows read from outside, "类型|名称|Dwg文件|Sld文件" in row order.
  std::vector<std::string> blockRows() {
    sqlite3* handle = nullptr;
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
    // void.
    EXPECT_EQ(sqlite3_open((database() / "平面.db").string().c_str(), &handle), SQLITE_OK);
    std::vector<std::string> rows;
    sqlite3_exec(
        handle, "SELECT 类型 || '|' || 名称 || '|' || Dwg文件 || '|' || Sld文件 FROM DwgSld ORDER BY ID",
        [](void* out, int, char** values, char**) {
          // In SQLite, joining with NULL gives NULL, so a row with one NULL column arrives as a
          // null pointer and is listed as "NULL".
          static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
          return 0;
        },
        &rows, nullptr);
    sqlite3_close(handle);
    return rows;
  }
  CPinnowDatabase db_;
};

TEST_F(PinnowDatabase, ReadsLevelOneIdsAsTextsAndLevelTwoNamesByParent) {
  CStringArray ids, names;
  ASSERT_TRUE(db_.ReadIdsAndNames(L"一级关联", ids, names));
  EXPECT_EQ(items(ids), (std::vector<std::wstring>{L"1", L"2"}));
  EXPECT_EQ(items(names), (std::vector<std::wstring>{L"植物", L"小品"}));
  struct Case {
    const wchar_t* parent;
    std::vector<std::wstring> names;
  } cases[] = {{L"1", {L"乔木", L"灌木"}}, {L"2", {}}, {L"3", {}}};
  // Category 1 has two children, 2 exists without children and 3 does not exist. The last two both
  // succeed with an empty list, so no rows is not a failure.
  for (const Case& c : cases) {
    CStringArray children;
    ASSERT_TRUE(db_.ReadNamesByParent(L"二级关联", c.parent, children)) << c.parent;
    EXPECT_EQ(items(children), c.names) << c.parent;
  }
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(PinnowDatabase, AParentIdThatIsNoNumberFailsWithTheReadingBox) {
  CStringArray children;
  // Pasted into the SQL, this text would match each row of the table. The call has to fail, leave
  // the list empty and show the reading box.
  EXPECT_FALSE(db_.ReadNamesByParent(L"二级关联", L"1 OR 1=1", children));
  EXPECT_TRUE(children.IsEmpty());
  EXPECT_NE(output_.text().find(L"数据库读取: 读取失败"), std::wstring::npos);
}

TEST_F(PinnowDatabase, CountsTheRowsOfASlidePathWithTheValueBound) {
  struct Case {
    const wchar_t* path;
    int count;
  } cases[] = {{L"乔木\\TREE01.sld", 1}, {L"乔木\\TREE02.sld", 0}, {L"乔木\\O'BRIEN.sld", 0}, {L"x' OR '1'='1", 0}};
  for (const Case& c : cases) {
    // Starting at -1 proves that an expected 0 was written by the call. As SQL text the last path
    // would match the one existing row and give 1.
    int count = -1;
    ASSERT_TRUE(db_.CountRows(slideQuery(c.path), count)) << c.path;
    EXPECT_EQ(count, c.count) << c.path;
  }
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(PinnowDatabase, InsertsOneRowPerEntryAndNothingForEmptyLists) {
  const CStringArray none;
  // Empty lists count as success and leave just the row from kPlanRows.
  ASSERT_TRUE(db_.InsertBlocks(L"DwgSld", none, none, none, none));
  EXPECT_EQ(blockRows().size(), 1u);
  // The four lists run in parallel: entry 1 of each makes the row for O'B, whose quote must come
  // back unchanged.
  ASSERT_TRUE(db_.InsertBlocks(L"DwgSld", list({L"乔木", L"乔木"}), list({L"A", L"O'B"}),
                               list({L"乔木\\A.dwg", L"乔木\\O'B.dwg"}), list({L"乔木\\A.sld", L"乔木\\O'B.sld"})));
  EXPECT_EQ(blockRows(), (std::vector<std::string>{"乔木|TREE01|乔木\\TREE01.dwg|乔木\\TREE01.sld",
                                                  "乔木|A|乔木\\A.dwg|乔木\\A.sld",
                                                  "乔木|O'B|乔木\\O'B.dwg|乔木\\O'B.sld"}));
}

TEST_F(PinnowDatabase, AnUnknownTableFailsWithItsBox) {
  CStringArray ids, names;
  EXPECT_FALSE(db_.ReadIdsAndNames(L"DwgSld; DROP TABLE DwgSld", ids, names));
  EXPECT_NE(output_.text().find(L"数据库读取: 读取失败"), std::wstring::npos);
  EXPECT_FALSE(db_.InsertBlocks(L"没有", list({L"乔木"}), list({L"A"}), list({L"A.dwg"}), list({L"A.sld"})));
  EXPECT_NE(output_.text().find(L"数据库插入: 插入失败"), std::wstring::npos);
  // The row count is still 1, so the DROP in the table name did not run and the refused insert
  // left nothing behind.
  EXPECT_EQ(blockRows().size(), 1u);
}

TEST_F(PinnowDatabase, AMissingCatalogueFailsEveryCallWithoutABox) {
  CPinnowDatabase missing;
  // SetUp made only 平面, so this file does not exist. Unlike an unknown table in an open catalogue,
  // the later calls fail silently.
  EXPECT_FALSE(missing.Open(mdb("三维")));
  CStringArray ids, names;
  int count = 7;
  EXPECT_FALSE(missing.ReadIdsAndNames(L"一级关联", ids, names));
  EXPECT_FALSE(missing.ReadNamesByParent(L"二级关联", L"1", names));
  EXPECT_FALSE(missing.CountRows(slideQuery(L"A.sld"), count));
  // The failed call has overwritten the 7 with 0, so a caller does not go on with an old count.
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(missing.InsertBlocks(L"DwgSld", list({L"乔木"}), list({L"A"}), list({L"A.dwg"}), list({L"A.sld"})));
  EXPECT_EQ(output_.text(), L"");
}

TEST_F(PinnowDatabase, ACopyReadsOnItsOwnAfterTheOriginalClosed) {
  CPinnowDatabase copy(db_);
  db_.Close();
  int count = 0;
  ASSERT_TRUE(copy.CountRows(slideQuery(L"乔木\\TREE01.sld"), count));
  EXPECT_EQ(count, 1);
  // The closed object answers as well: Close is not final, and a later call has to reach the
  // catalogue again.
  ASSERT_TRUE(db_.CountRows(slideQuery(L"乔木\\TREE01.sld"), count));
  EXPECT_EQ(count, 1);
}

}  // namespace
