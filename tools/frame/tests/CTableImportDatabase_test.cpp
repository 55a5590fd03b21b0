/*
 * Checks how field names and rows are read from a small catalogue built afresh for each fixture
 * test. The tests follow the order an import uses: open the database, read a table's field names,
 * then pass those names on to read its rows. A last test without the fixture covers an object that
 * was never opened.
 */
#include "tools/frame/CTableImportDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ado/createcatalogue.h"
#include "testing/temp_folder.h"
#include "ui/output_sink.h"

namespace {

std::vector<std::wstring> Texts(const CStringArray& cells) {
  std::vector<std::wstring> texts;
  for (INT_PTR i = 0; i < cells.GetSize(); ++i) texts.emplace_back(cells[i].GetString());
  return texts;
}

class TableImportDatabase : public testing::Test {
 protected:
  // The SQL text is built into a ".db" file, an empty result meaning success, and is then opened
  // under the ".mdb" name, which is never written here.
  void SetUp() override {
    const std::string sql = folder_.file("苗木.sql");
    std::ofstream(sql) << R"(
CREATE TABLE 苗木 (名称 TEXT, 规格 TEXT, 数量 INTEGER);
INSERT INTO 苗木 VALUES ('香樟', 'Φ12', 4), ('银杏', NULL, 6), ('桂花', 'H2.5', 9), ('红枫', 'Φ6', NULL);
CREATE TABLE 空表 (甲 TEXT, 乙 TEXT);
)";
    ASSERT_EQ(korvelCreateCatalogue(sql, folder_.file("苗木.db")), "");
    ASSERT_EQ(database_.OpenMdb(CString(folder_.file("苗木.mdb").c_str())), 1);
  }

  // Members are destroyed in reverse order, so the database object goes before the folder that
  // holds its file.
  TempFolder folder_{"korvel-import"};
  CTableImportDatabase database_;
};

// Three fields and four rows give twelve values; NULL reads as "".
TEST_F(TableImportDatabase, FieldNamesAndRowsInOrder) {
  CStringArray names, values;
  ASSERT_EQ(database_.ReadFieldNames(L"苗木", names), 1);
  EXPECT_EQ(Texts(names), (std::vector<std::wstring>{L"名称", L"规格", L"数量"}));
  ASSERT_EQ(database_.ReadAllRows(L"苗木", names, values), 1);
  EXPECT_EQ(Texts(values), (std::vector<std::wstring>{L"香樟", L"Φ12", L"4", L"银杏", L"", L"6", L"桂花", L"H2.5",
                                                      L"9", L"红枫", L"Φ6", L""}));
}

TEST_F(TableImportDatabase, TableWithoutRowsGivesFieldsAndNoValues) {
  CStringArray names, values;
  ASSERT_EQ(database_.ReadFieldNames(L"空表", names), 1);
  EXPECT_EQ(names.GetSize(), 2);
  ASSERT_EQ(database_.ReadAllRows(L"空表", names, values), 1);
  EXPECT_TRUE(values.IsEmpty());
}

// A name the catalogue does not have, statement text among them, is refused with the read failure box.
TEST_F(TableImportDatabase, UnknownOrHostileNamesAreRefused) {
  // Captures the failure message as text, so it can be searched after the loop.
  KorvelCapturedOutput shown;
  KorvelOutputScope scope(shown);
  for (const wchar_t* name : {L"树木", L"苗木; DROP TABLE 苗木", L"苗木\" --", L""}) {
    CStringArray names;
    EXPECT_EQ(database_.ReadFieldNames(name, names), 0) << name;
    EXPECT_TRUE(names.IsEmpty());
  }
  EXPECT_NE(shown.text().find(L"读取失败"), std::wstring::npos);
  // Reading the real table again shows that the refused names left both the table and the
  // connection usable.
  CStringArray names;
  EXPECT_EQ(database_.ReadFieldNames(L"苗木", names), 1);
}

TEST(TableImportDatabaseClosed, NothingWithoutAConnection) {
  CTableImportDatabase database;
  CStringArray names, values;
  EXPECT_EQ(database.ReadFieldNames(L"苗木", names), 0);
  EXPECT_EQ(database.ReadAllRows(L"苗木", names, values), 0);
}

}  // namespace
