/*
 * Runs the catalogue class against a small database built afresh from SQL text for each test.
 * Callers name a .mdb file while the data sits in a .db file of the same stem. Captured output
 * takes the place of message boxes, so a test can check both the return code and what the user is
 * told. Nulls, quotes and statement fragments among the rows show how parallel arrays stay in
 * step, that texts are matched as plain values, and that failed changes leave the rows as they
 * were.
 */
#include "common/CDatabaseOper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "testing/catalogue_lock.h"
#include "testing/temp_folder.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"
#include "rx/text_codec.h"

namespace {

using Texts = std::vector<std::wstring>;

// Copies the array into a vector, which EXPECT_EQ can compare with a whole expected list at once.
Texts texts(const CStringArray& array) {
  Texts out;
  for (INT_PTR i = 0; i < array.GetSize(); ++i) out.emplace_back(array[i].GetString());
  return out;
}

CStringArray array(const Texts& values) {
  CStringArray out;
  for (const auto& v : values) out.Add(CString(v.c_str()));
  return out;
}

// A small library catalogue; names with quotes, semicolons and "--" among its rows.
class DatabaseOperTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string sql = (folder_ / "平面.sql").string();
    // The ids are given out as 1, 2 and 3 in the order of insertion, so 关联号 '1' refers to 园林绿化.
    std::ofstream(sql) << R"(
CREATE TABLE 一级关联 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 名称 TEXT);
CREATE TABLE 二级关联 (名称 TEXT, 关联号 TEXT);
CREATE TABLE DwgSld (类型 TEXT, 名称 TEXT, Dwg文件 TEXT, Sld文件 TEXT);
CREATE TABLE 空表 (名称 TEXT);
INSERT INTO 一级关联 (名称) VALUES ('园林绿化'), (NULL), ('常用');
INSERT INTO 二级关联 VALUES ('花坛', '1'), ('平面树1', '1'), ('运动场', '2'), (NULL, '1');
INSERT INTO DwgSld VALUES
  ('平面车', '轿车', '轿车.DWG', '轿车.SLD'),
  ('平面车', '卡车', NULL, '卡车.SLD'),
  ('平面车', NULL, '无名.DWG', NULL),
  ('立面灯', '立面灯01', '立面灯01.DWG', '立面灯01.SLD'),
  ('x'' OR ''1''=''1', 'O''Brien; DROP TABLE DwgSld --', 'a.DWG', 'a.SLD');
)";
    // An empty string means success; otherwise the assertion prints the text returned.
    ASSERT_EQ(korvelCreateCatalogue(sql, (folder_ / "平面.db").string()), "");
  }

  // No such .mdb file is written: OpenMdb has to reach 平面.db from this name.
  CString mdb() const { return CString((korvelFromUtf8(folder_.string()) + L"\\平面.mdb").c_str()); }

  int open() { return db_.OpenMdb(mdb()); }

  Texts column(const wchar_t* table, const wchar_t* name) {
    CStringArray values;
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(db_.ReadColumn(AdoQuery(L"SELECT * FROM %t").table(table), name, values), 1);
    return texts(values);
  }

  TempFolder temp_{"korvel-common"};
  const std::filesystem::path folder_ = temp_.path();
  // Declared after temp_ and therefore destroyed before it, while the folder object still exists.
  CDatabaseOper db_;
  // Searches everything captured since the test began, so a match can come from an earlier step.
  bool boxShown(const wchar_t* text) const { return output_.text().find(text) != std::wstring::npos; }

  KorvelQueuedInput input_;
  // Each scope follows the object it refers to, so it ends before that object is destroyed.
  KorvelInputScope scope_{input_};
  KorvelCapturedOutput output_;
  KorvelOutputScope outputScope_{output_};
};

TEST_F(DatabaseOperTest, OpensOnlyAnExistingCatalogue) {
  EXPECT_EQ(open(), 1);
  EXPECT_TRUE(db_.IsConnected());
  // A failed open also gives up the connection that was open before it.
  EXPECT_EQ(db_.OpenMdb(CString((korvelFromUtf8(folder_.string()) + L"\\缺少.mdb").c_str())), 0);
  EXPECT_FALSE(db_.IsConnected());
  // A failed open must not create the file, or a later one would find an empty catalogue.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "缺少.db"));
  CStringArray names;
  EXPECT_EQ(db_.GetNamesByParentId(L"二级关联", 1, names), 0);
}

// A catalogue that cannot be read is named in one box that says why, whether the open finds it, a later read or a change.
TEST_F(DatabaseOperTest, UnreadableCataloguesAreNamed) {
  const auto file = [this](const char* name) { return korvelFromUtf8((folder_ / name).string()); };
  const auto openNamed = [this](const wchar_t* name) {
    return db_.OpenMdb(CString((korvelFromUtf8(folder_.string()) + L"\\" + name).c_str()));
  };
  // A folder with the right name counts as not found, while an empty file is found but reported as
  // damaged.
  std::filesystem::create_directory(folder_ / "目录.db");
  std::ofstream(folder_ / "空.db").close();
  const struct {
    const wchar_t* name;
    std::wstring said;
  } cases[] = {
      {L"缺少.mdb", L"找不到数据库文件" + file("缺少.db") + L"!"},
      {L"目录.mdb", L"找不到数据库文件" + file("目录.db") + L"!"},
      {L"空.mdb", L"数据库文件" + file("空.db") + L"已损坏，无法读取!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(openNamed(c.name), 0);
    EXPECT_TRUE(db_.IsUnreadable());
    EXPECT_TRUE(boxShown(c.said.c_str())) << korvelToUtf8(output_.text());
  }

  // Locked by another program after the open: the read says the file is busy, not that the read failed.
  ASSERT_EQ(open(), 1);
  // A successful open clears the flag that the failed ones raised.
  EXPECT_FALSE(db_.IsUnreadable());
  {
    // Held to the end of this block; the reads after it need the file free again.
    const CatalogueLock lock(folder_ / "平面.db");
    CStringArray values;
    EXPECT_EQ(db_.ReadColumn(AdoQuery(L"SELECT * FROM %t").table(L"DwgSld"), L"名称", values), 0);
    EXPECT_TRUE(db_.IsUnreadable());
    EXPECT_TRUE(boxShown((L"数据库读取 (warning): 数据库文件" + file("平面.db") + L"正被其他程序使用，无法读取!").c_str()))
        << korvelToUtf8(output_.text());
    // The busy message takes the place of the general failure message and does not come on top of
    // it.
    EXPECT_FALSE(boxShown(L"读取失败"));
    // Each change the lock keeps out is said as not written, not as a failed read.
    const AdoQuery car = AdoQuery(L"SELECT * FROM %t WHERE 名称=?").table(L"DwgSld").value(L"轿车");
    const std::wstring notWritten = L"数据库写入 (warning): 数据库文件" + file("平面.db") + L"正被其他程序使用，无法写入!";
    const struct {
      const char* change;
      std::function<int()> run;
    } changes[] = {
        {"SetFieldValue", [&] { return db_.SetFieldValue(car, L"Dwg文件", L"新.DWG"); }},
        {"AppendRecords", [&] { return db_.AppendRecords(L"DwgSld", array({L"名称"}), array({L"新车"})); }},
    };
    for (const auto& c : changes) {
      // Only the text added by this change is examined: the read above has already said 无法读取,
      // which would spoil the check that follows.
      const std::size_t before = output_.text().size();
      EXPECT_EQ(c.run(), 0) << c.change;
      const std::wstring said = output_.text().substr(before);
      EXPECT_NE(said.find(notWritten), std::wstring::npos) << c.change << ": " << korvelToUtf8(said);
      EXPECT_EQ(said.find(L"无法读取"), std::wstring::npos) << c.change;
      EXPECT_EQ(said.find(L"写入失败"), std::wstring::npos) << c.change;
    }
  }
  // With the lock gone, the rows show that neither change got through: 轿车 keeps its drawing and 新车
  // was not added.
  EXPECT_EQ(column(L"DwgSld", L"Dwg文件").front(), L"轿车.DWG");
  EXPECT_EQ(column(L"DwgSld", L"名称"), (Texts{L"轿车", L"卡车", L"", L"立面灯01", L"O'Brien; DROP TABLE DwgSld --"}));
}

TEST_F(DatabaseOperTest, NotConnectedReturnsZeroWithEmptyOutputs) {
  AcArray<int> ids;
  CStringArray names, dwg, sld;
  // Stale values go in first, to show that a refused call empties its outputs.
  ids.append(7);
  names.Add(L"old");
  EXPECT_EQ(db_.GetIdsAndNames(L"一级关联", ids, names), 0);
  EXPECT_EQ(ids.length(), 0);
  EXPECT_EQ(names.GetSize(), 0);
  EXPECT_EQ(db_.GetBlocksByType(L"DwgSld", L"平面车", names, dwg, sld), 0);
  EXPECT_EQ(db_.AppendRecords(L"空表", array({L"名称"}), array({L"a"})), 0);
  // Working without a connection is reported by the return value alone, with no box.
  EXPECT_TRUE(output_.text().empty());
}

TEST_F(DatabaseOperTest, CloseConnectionStopsLaterOperations) {
  ASSERT_EQ(open(), 1);
  db_.CloseConnection();
  CStringArray names;
  EXPECT_EQ(db_.GetNamesByParentId(L"二级关联", 1, names), 0);
  // The same object can be opened again after a close.
  EXPECT_EQ(open(), 1);
  EXPECT_EQ(db_.GetNamesByParentId(L"二级关联", 1, names), 1);
}

TEST_F(DatabaseOperTest, IdsAndNamesStayInStep) {
  ASSERT_EQ(open(), 1);
  AcArray<int> ids;
  CStringArray names;
  ASSERT_EQ(db_.GetIdsAndNames(L"一级关联", ids, names), 1);
  ASSERT_EQ(ids.length(), 3);
  // Id 2 belongs to the row with a null name, which keeps its place as empty text; dropping it
  // would pair 常用 with the wrong id.
  EXPECT_EQ(ids[1], 2);
  EXPECT_EQ(texts(names), (Texts{L"园林绿化", L"", L"常用"}));
}

TEST_F(DatabaseOperTest, NamesByParentIdSkipNullNames) {
  ASSERT_EQ(open(), 1);
  CStringArray names;
  ASSERT_EQ(db_.GetNamesByParentId(L"二级关联", 1, names), 1);
  // With a single list there is nothing to keep in step, so the null name is left out here. 运动场
  // belongs to parent 2.
  EXPECT_EQ(texts(names), (Texts{L"花坛", L"平面树1"}));
}

TEST_F(DatabaseOperTest, BlocksByTypeKeepTheThreeArraysInStep) {
  ASSERT_EQ(open(), 1);
  CStringArray names, dwg, sld;
  ASSERT_EQ(db_.GetBlocksByType(L"DwgSld", L"平面车", names, dwg, sld), 1);
  // A null in one column becomes empty text at the same index, so entry 1 of all three arrays
  // still describes 卡车, which has no drawing.
  EXPECT_EQ(texts(names), (Texts{L"轿车", L"卡车", L""}));
  EXPECT_EQ(texts(dwg), (Texts{L"轿车.DWG", L"", L"无名.DWG"}));
  EXPECT_EQ(texts(sld), (Texts{L"轿车.SLD", L"卡车.SLD", L""}));
}

TEST_F(DatabaseOperTest, HostileNamesAreFoundExactlyAndNeverRun) {
  ASSERT_EQ(open(), 1);
  CStringArray names, dwg, sld;
  // A type that would select every row if it were pasted into the statement.
  ASSERT_EQ(db_.GetBlocksByType(L"DwgSld", L"x' OR '1'='1", names, dwg, sld), 1);
  EXPECT_EQ(texts(names), (Texts{L"O'Brien; DROP TABLE DwgSld --"}));
  // A type that matches no row still succeeds with empty arrays; 0 is kept for failures.
  ASSERT_EQ(db_.GetBlocksByType(L"DwgSld", L"' OR ''='", names, dwg, sld), 1);
  EXPECT_EQ(names.GetSize(), 0);

  CStringArray found;
  ASSERT_EQ(db_.ReadColumn(AdoQuery(L"SELECT * FROM %t WHERE 名称=?").table(L"DwgSld").value(L"O'Brien; DROP TABLE DwgSld --"),
                           L"Dwg文件", found),
            1);
  EXPECT_EQ(texts(found), (Texts{L"a.DWG"}));
  // All five rows are still there, so the DROP TABLE inside the name was never run.
  EXPECT_EQ(column(L"DwgSld", L"类型").size(), 5u);
}

TEST_F(DatabaseOperTest, UnknownOrHostileTableNamesAreRefused) {
  ASSERT_EQ(open(), 1);
  CStringArray names;
  // An unknown name, one that carries a second statement, and one that would turn the rest of the
  // statement into a comment.
  for (const wchar_t* table : {L"没有", L"DwgSld; DROP TABLE 空表", L"DwgSld --"}) {
    EXPECT_EQ(db_.GetNamesByParentId(table, 1, names), 0) << table;
  }
  // The helper also expects the read to succeed, which proves that 空表 still exists; its size alone
  // would not.
  EXPECT_EQ(column(L"空表", L"名称").size(), 0u);
  EXPECT_TRUE(boxShown(L"读取失败"));
}

TEST_F(DatabaseOperTest, EmptyTableReadsSucceedEmpty) {
  ASSERT_EQ(open(), 1);
  CStringArray values;
  EXPECT_EQ(db_.ReadColumn(AdoQuery(L"SELECT * FROM %t").table(L"空表"), L"名称", values), 1);
  EXPECT_EQ(values.GetSize(), 0);
  // With no row to change the result is 0, yet no box appears, as nothing went wrong.
  EXPECT_EQ(db_.SetFieldValue(AdoQuery(L"SELECT * FROM %t").table(L"空表"), L"名称", L"x"), 0);
  EXPECT_TRUE(output_.text().empty());
}

TEST_F(DatabaseOperTest, QueryColumnsIsRowMajorAndFailsOnNull) {
  ASSERT_EQ(open(), 1);
  CStringArray values;
  // An empty column name yields empty text in its position, so each row gives as many values as
  // there are names.
  ASSERT_EQ(db_.QueryColumns(AdoQuery(L"SELECT * FROM %t WHERE 类型=?").table(L"DwgSld").value(L"立面灯"),
                             array({L"名称", L"", L"Sld文件"}), values),
            1);
  EXPECT_EQ(texts(values), (Texts{L"立面灯01", L"", L"立面灯01.SLD"}));
  // 卡车 has a null drawing, which fails the whole query, whereas ReadColumn would give empty text
  // for it.
  EXPECT_EQ(db_.QueryColumns(AdoQuery(L"SELECT * FROM %t").table(L"DwgSld"), array({L"Dwg文件"}), values), 0);
  EXPECT_TRUE(boxShown(L"数据库读取"));
}

TEST_F(DatabaseOperTest, ReadColumnGivesEmptyTextForNull) {
  ASSERT_EQ(open(), 1);
  EXPECT_EQ(column(L"DwgSld", L"Sld文件"), (Texts{L"轿车.SLD", L"卡车.SLD", L"", L"立面灯01.SLD", L"a.SLD"}));
}

TEST_F(DatabaseOperTest, SetFieldValueChangesOnlyTheFirstMatchingRowAndStoresBlankForEmpty) {
  ASSERT_EQ(open(), 1);
  const AdoQuery query = AdoQuery(L"SELECT * FROM %t WHERE 类型=?").table(L"DwgSld").value(L"平面车");
  // Three rows match, but only 轿车 changes. Its empty value is stored as one blank, which sets it
  // apart from the null in the third row that still reads as empty.
  EXPECT_EQ(db_.SetFieldValue(query, L"Sld文件", L""), 1);
  EXPECT_EQ(column(L"DwgSld", L"Sld文件"), (Texts{L" ", L"卡车.SLD", L"", L"立面灯01.SLD", L"a.SLD"}));
}

TEST_F(DatabaseOperTest, AppendRecordsAddsWholeRowsOnly) {
  ASSERT_EQ(open(), 1);
  const CStringArray columns = array({L"类型", L"名称", L"Dwg文件"});
  // Seven values for three columns make two whole rows; the seventh is dropped and the call still
  // succeeds. The empty third value is stored as a blank.
  EXPECT_EQ(db_.AppendRecords(L"DwgSld", columns, array({L"t", L"a", L"", L"t", L"b", L"b.DWG", L"t"})), 1);
  CStringArray names, dwg, sld;
  ASSERT_EQ(db_.GetBlocksByType(L"DwgSld", L"t", names, dwg, sld), 1);
  EXPECT_EQ(texts(names), (Texts{L"a", L"b"}));
  EXPECT_EQ(texts(dwg), (Texts{L" ", L"b.DWG"}));
  // Without columns no row can be formed, so the call is refused.
  EXPECT_EQ(db_.AppendRecords(L"DwgSld", CStringArray(), array({L"x"})), 0);
}

TEST_F(DatabaseOperTest, ReplaceRecordsSwapsTheSelectedRows) {
  ASSERT_EQ(open(), 1);
  const AdoQuery query = AdoQuery(L"SELECT * FROM %t WHERE 类型=?").table(L"DwgSld").value(L"平面车");
  ASSERT_EQ(db_.ReplaceRecords(L"DwgSld", query, array({L"类型", L"名称"}), array({L"平面车", L"新车"})), 1);
  CStringArray names, dwg, sld;
  ASSERT_EQ(db_.GetBlocksByType(L"DwgSld", L"平面车", names, dwg, sld), 1);
  EXPECT_EQ(texts(names), (Texts{L"新车"}));
  // Three of the five rows were replaced by one: 5 - 3 + 1 = 3.
  EXPECT_EQ(column(L"DwgSld", L"名称").size(), 3u);
}

TEST_F(DatabaseOperTest, ReplaceRecordsKeepsTheOldRowsWhenAddingFails) {
  ASSERT_EQ(open(), 1);
  const Texts before = column(L"DwgSld", L"名称");
  const AdoQuery query = AdoQuery(L"SELECT * FROM %t WHERE 类型=?").table(L"DwgSld").value(L"平面车");
  // The unknown column makes the insertion fail, and the unchanged list shows that the old rows
  // were not lost with it.
  EXPECT_EQ(db_.ReplaceRecords(L"DwgSld", query, array({L"类型", L"没有的列"}), array({L"平面车", L"x"})), 0);
  EXPECT_EQ(column(L"DwgSld", L"名称"), before);
  EXPECT_TRUE(boxShown(L"共享失败"));
}

}  // namespace
