/*
 * Loads linetypes from files written into a temporary support folder and checks the records that
 * reach the drawing. The fixture points the install folder, which outlives a single test, at that
 * folder and puts the old one back afterwards. Counting the live records before and after a call
 * shows whether it added any.
 */
#include "db/linetypefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db/database.h"
#include "rx/text_codec.h"
#include "win/module.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A drawing and an install folder whose support folder holds the linetype files the test writes.
class LinetypeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = korvelInstallFolder();
    fs::create_directories(folder_.path() / "Support");
    korvelSetInstallFolder(korvelFromUtf8(folder_.path().string()));
  }
  void TearDown() override {
    korvelSetInstallFolder(previous_);
  }
  // Binary mode keeps each "\n" as written. The stream is a temporary, so the file is flushed and
  // closed before the function returns.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path() / "Support" / name, std::ios::binary) << text;
  }
  int linetypeCount() {
    AcDbObjectPointer<AcDbLinetypeTable> table(db_.linetypeTableId(), AcDb::kForRead);
    int count = 0;
    // Erased records can still be listed in the table, so they are left out.
    for (const AcDbObjectId& id : table->recordIds()) count += id.isErased() ? 0 : 1;
    return count;
  }

  AcDbDatabase db_;
  TempFolder folder_{"korvel-lin"};
  std::wstring previous_;
};

TEST_F(LinetypeFile, LoadsTheNamedLinetypeAsTheFileDefinesIt) {
  // BORDER stands first, so the loader has to pass over it without adding it. Both the file and
  // the linetype are asked for in another case than they are written.
  write("ACAD.LIN", "*BORDER,Border __ __ . __\nA,.5,-.25,.5,-.25,0,-.25\n*DASHED,Dashed __ __\nA,.5,-.25\n");
  ASSERT_EQ(acdbLoadLineTypeFile(L"dashed", L"acad.lin", &db_), Acad::eOk);
  AcDbObjectPointer<AcDbLinetypeTable> table(db_.linetypeTableId(), AcDb::kForRead);
  AcDbObjectId id;
  ASSERT_EQ(table->getAt(L"DASHED", id), Acad::eOk);
  EXPECT_FALSE(table->has(L"BORDER"));
  table.close();
  AcDbObjectPointer<AcDbLinetypeTableRecord> record(id, AcDb::kForRead);
  EXPECT_EQ(record->name(), L"DASHED");
  EXPECT_STREQ(record->comments(), L"Dashed __ __");
  ASSERT_EQ(record->numDashes(), 2);
  EXPECT_DOUBLE_EQ(record->dashLengthAt(0), 0.5);
  EXPECT_DOUBLE_EQ(record->dashLengthAt(1), -0.25);
  // Gaps count by their size: 0.5 + 0.25.
  EXPECT_DOUBLE_EQ(record->patternLength(), 0.75);
  record.close();
  // A second load leaves the record as it is.
  const int before = linetypeCount();
  EXPECT_EQ(acdbLoadLineTypeFile(L"DASHED", L"acad.lin", &db_), Acad::eOk);
  EXPECT_EQ(linetypeCount(), before);
}

TEST_F(LinetypeFile, FailuresLeaveTheDrawingAlone) {
  write("acad.lin", "*DASHED,Dashed\nA,.5,-.25\n");
  // A header with no line of dashes after it.
  write("broken.lin", "*DASHED,Dashed\n");
  const int before = linetypeCount();
  struct Case {
    const wchar_t* name;
    const wchar_t* file;
    Acad::ErrorStatus status;
  };
  for (const Case& c : {Case{L"DASHED", L"missing.lin", Acad::eFileNotFound},
                        Case{L"HIDDEN", L"acad.lin", Acad::eKeyNotFound}}) {
    EXPECT_EQ(acdbLoadLineTypeFile(c.name, c.file, &db_), c.status) << c.file;
  }
  EXPECT_NE(acdbLoadLineTypeFile(L"DASHED", L"broken.lin", &db_), Acad::eOk);
  EXPECT_EQ(acdbLoadLineTypeFile(L"DASHED", L"acad.lin", nullptr), Acad::eNoDatabase);
  // One count after all the failing calls shows that none of them left a record behind.
  EXPECT_EQ(linetypeCount(), before);
}

}  // namespace
