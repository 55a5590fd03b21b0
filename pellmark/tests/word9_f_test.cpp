#include "pellmark/word9_f.h"

#include "office/docx.h"
#include "pellmark_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace korvel::office;
using korvel::office::test_support::outsideReading;

DocCell cell(std::string text, int span = 1, VerticalMerge merge = VerticalMerge::kNone) {
  return DocCell{std::move(text), span, merge, {}, ParagraphAlign::kCenter};
}

// A schedule template of ours: two heading rows with merged cells, one empty body row.
void writeTemplate(const fs::path& path) {
  DocxDocument document;
  document.blocks.emplace_back(DocParagraph{"道路一览表", {"黑体", 16, true}, ParagraphAlign::kCenter});
  DocTable table;
  table.rows = {
      {cell("道路名称", 1, VerticalMerge::kRestart), cell("道路长度与面积", 2), cell("备注", 1, VerticalMerge::kRestart)},
      {cell("", 1, VerticalMerge::kContinue), cell("米"), cell("平方米"), cell("", 1, VerticalMerge::kContinue)},
      {cell(""), cell(""), cell(""), cell("")},
  };
  document.blocks.emplace_back(table);
  fs::create_directories(path.parent_path());
  ASSERT_TRUE(writeDocx(document, path));
}

class WordExport : public PellmarkTest {
 protected:
  void SetUp() override {
    PellmarkTest::SetUp();
    writeTemplate(install_ / "模板" / "道路一览表.dot");
  }
  std::wstring templatePath() const { return modulePath(L"模板\\道路一览表.dot"); }
};

TEST_F(WordExport, FilledTemplateIsSavedWhenReleasedAndReadsBack) {
  const std::vector<std::vector<const wchar_t*>> rows = {
      {L"滨河路", L"125.500", L"3012.000", L"一块板"}, {L"中山路", L"80.000", L"1920.000", L""}};
  CWord9_F word;
  ASSERT_TRUE(word.Init(true));
  IDispatch* document = word.NewDoc(templatePath().c_str());
  ASSERT_NE(document, nullptr);
  IDispatch* table = word.GetTable(document, 1);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(word.NewRows(table, static_cast<long>(rows.size()) - 1));
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(word.SetDataToRow(table, 3 + static_cast<long>(i), 1, strings(rows[i])));
  testing::internal::CaptureStdout();
  document->Release();
  const fs::path file = exportFolder() / "道路一览表.docx";
  EXPECT_FALSE(fs::exists(file)) << "the table still holds the document";
  table->Release();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[export] " + file.string() + "\n");

  const std::vector<std::string> expected = {
      "p\t道路一览表",
      "table",
      "tc\t0\t0\t1\trestart\t道路名称",
      "tc\t0\t1\t2\t-\t道路长度与面积",
      "tc\t0\t2\t1\trestart\t备注",
      "tc\t1\t0\t1\tcontinue\t",
      "tc\t1\t1\t1\t-\t米",
      "tc\t1\t2\t1\t-\t平方米",
      "tc\t1\t3\t1\tcontinue\t",
      "tc\t2\t0\t1\t-\t滨河路",
      "tc\t2\t1\t1\t-\t125.500",
      "tc\t2\t2\t1\t-\t3012.000",
      "tc\t2\t3\t1\t-\t一块板",
      "tc\t3\t0\t1\t-\t中山路",
      "tc\t3\t1\t1\t-\t80.000",
      "tc\t3\t2\t1\t-\t1920.000",
      "tc\t3\t3\t1\t-\t",
      "p\t",
  };
  EXPECT_EQ(outsideReading(file), expected);
  const auto read = readDocx(file);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->tables().size(), 1u);
  EXPECT_EQ(read->tables()[0]->rows[3][0].text, "中山路");
  EXPECT_EQ(read->tables()[0]->rows[0][1].gridSpan, 2);
}

TEST_F(WordExport, TemplateNamedDotIsFoundAsDocx) {
  fs::rename(install_ / "模板" / "道路一览表.dot", install_ / "模板" / "道路一览表.docx");
  CWord9_F word;
  ASSERT_TRUE(word.Init(true));
  IDispatch* document = word.NewDoc(templatePath().c_str());
  ASSERT_NE(document, nullptr);
  testing::internal::CaptureStdout();
  document->Release();
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(fs::exists(exportFolder() / "道路一览表.docx"));
}

TEST_F(WordExport, TemplateExistsUnderItsOwnNameOrAsDocx) {
  EXPECT_TRUE(CWord9_F::TemplateExists(templatePath().c_str()));
  fs::rename(install_ / "模板" / "道路一览表.dot", install_ / "模板" / "道路一览表.docx");
  EXPECT_TRUE(CWord9_F::TemplateExists(templatePath().c_str()));
  fs::remove(install_ / "模板" / "道路一览表.docx");
  EXPECT_FALSE(CWord9_F::TemplateExists(templatePath().c_str()));
  EXPECT_FALSE(CWord9_F::TemplateExists(L""));
}

TEST_F(WordExport, TemplateNameThatIsOnlyDotsStaysInTheExportFolder) {
  fs::copy_file(install_ / "模板" / "道路一览表.dot", install_ / "模板" / "...dot");
  CWord9_F word;
  ASSERT_TRUE(word.Init(true));
  IDispatch* document = word.NewDoc(modulePath(L"模板\\...dot").c_str());
  ASSERT_NE(document, nullptr);
  testing::internal::CaptureStdout();
  document->Release();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[export] " + (exportFolder() / "导出.docx").string() + "\n");
}

TEST_F(WordExport, FailuresAreReportedToTheCaller) {
  CWord9_F notStarted;
  EXPECT_EQ(notStarted.NewDoc(templatePath().c_str()), nullptr);

  CWord9_F word;
  ASSERT_TRUE(word.Init(true));
  EXPECT_EQ(word.NewDoc(modulePath(L"模板\\没有.dot").c_str()), nullptr);
  EXPECT_EQ(word.NewDoc(nullptr), nullptr);
  IDispatch* document = word.NewDoc(templatePath().c_str());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(word.GetTable(document, 2), nullptr);
  EXPECT_EQ(word.GetTable(document, 0), nullptr);
  EXPECT_EQ(word.GetTable(nullptr, 1), nullptr);
  EXPECT_FALSE(word.NewRows(document, 1)) << "a document is no table";
  IDispatch* table = word.GetTable(document, 1);
  ASSERT_NE(table, nullptr);
  EXPECT_FALSE(word.NewRows(table, -1));
  EXPECT_FALSE(word.SetDataToRow(table, 4, 1, strings({L"x"})));
  EXPECT_FALSE(word.SetDataToRow(table, 3, 0, strings({L"x"})));
  // Five cells from the first: four find their place, the fifth does not.
  EXPECT_FALSE(word.SetDataToRow(table, 3, 1, strings({L"a", L"b", L"c", L"d", L"e"})));
  EXPECT_TRUE(word.SetDataToRow(table, 3, 3, strings({L"丙", L"丁"})));
  testing::internal::CaptureStdout();
  table->Release();
  document->Release();
  testing::internal::GetCapturedStdout();
  const auto read = readDocx(exportFolder() / "道路一览表.docx");
  ASSERT_TRUE(read);
  const auto& body = read->tables()[0]->rows[2];
  EXPECT_EQ(body[0].text, "a");
  EXPECT_EQ(body[2].text, "丙");
  EXPECT_EQ(body[3].text, "丁");
}

// A document that cannot be saved when it is handed over (a folder where it should go) is said in a message box,
// with the file and the reason, as Word would say it; no export is printed.
TEST_F(WordExport, DocumentThatCannotBeSavedIsSaid) {
  const fs::path file = exportFolder() / "道路一览表.docx";
  fs::create_directories(file);
  CWord9_F word;
  ASSERT_TRUE(word.Init(true));
  IDispatch* document = word.NewDoc(templatePath().c_str());
  ASSERT_NE(document, nullptr);
  testing::internal::CaptureStdout();
  document->Release();
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed.rfind("[message box] 导出到Word (error): 导出失败!\n" + file.string() + "\n", 0), 0u) << printed;
  EXPECT_NE(printed.find(file.string() + " is a folder"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("[export]"), std::string::npos) << printed;
}

TEST_F(WordExport, WithoutAnInstallFolderWordDoesNotStart) {
  setInstallPath(L"");
  CWord9_F word;
  EXPECT_FALSE(word.Init(true));
  EXPECT_EQ(word.NewDoc(templatePath().c_str()), nullptr);
}

}  // namespace
