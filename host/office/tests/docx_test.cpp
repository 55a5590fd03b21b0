#include <gtest/gtest.h>

#include "office/atomic_file.h"
#include "office/docx.h"
#include "office/docx_template.h"
#include "office/tests/office_dump.h"
#include "office/zip_package.h"

namespace korvel::office {
namespace {

namespace fs = std::filesystem;
using test_support::freshFolder;
using test_support::writeBytes;
using test_support::outsideReading;

DocCell cell(std::string text, int span = 1, VerticalMerge merge = VerticalMerge::kNone, RunFormat font = {},
             ParagraphAlign align = ParagraphAlign::kLeft) {
  return DocCell{std::move(text), span, merge, std::move(font), align};
}

// Two heading rows (a title over three columns, a name cell merged down over both rows) and one body row,
// as the schedule templates have them.
DocTable scheduleTable() {
  const RunFormat bold{"黑体", 12, true};
  DocTable table;
  table.columnWidths = {40, 30, 30};
  table.rows = {
      {cell("名称", 1, VerticalMerge::kRestart, bold, ParagraphAlign::kCenter),
       cell("长度与面积", 2, VerticalMerge::kNone, bold, ParagraphAlign::kCenter)},
      {cell("", 1, VerticalMerge::kContinue), cell("米"), cell("平方米")},
      {cell("滨河路"), cell("125.5"), cell("第一行\n第二行")},
  };
  return table;
}

DocxDocument scheduleDocument() {
  DocxDocument document;
  document.page = {297, 210, 20, 20, 25, 25, true};
  document.blocks.emplace_back(DocParagraph{"道路一览表", {"宋体", 16, true}, ParagraphAlign::kCenter});
  document.blocks.emplace_back(scheduleTable());
  document.blocks.emplace_back(DocParagraph{"制表:  张三", {}, ParagraphAlign::kRight});
  return document;
}

// The title and the table's two heading rows as python-docx reads them.
const std::vector<std::string> kHeadingLines = {
    "p\t道路一览表",
    "table",
    "tc\t0\t0\t1\trestart\t名称",
    "tc\t0\t1\t2\t-\t长度与面积",
    "tc\t1\t0\t1\tcontinue\t",
    "tc\t1\t1\t1\t-\t米",
    "tc\t1\t2\t1\t-\t平方米",
};

std::vector<std::string> withHeadings(const std::vector<std::string>& lines) {
  std::vector<std::string> all = kHeadingLines;
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

const std::vector<std::string> kScheduleLines = withHeadings({
    "tc\t2\t0\t1\t-\t滨河路",
    "tc\t2\t1\t1\t-\t125.5",
    "tc\t2\t2\t1\t-\t第一行\\n第二行",
    "p\t制表:  张三",
});

TEST(Docx, OutsideReaderSeesParagraphsTablesAndMerges) {
  const fs::path file = freshFolder("docx-outside") / "表.docx";
  std::string error;
  ASSERT_TRUE(writeDocx(scheduleDocument(), file, &error)) << error;
  EXPECT_EQ(outsideReading(file), kScheduleLines);
}

TEST(Docx, OwnReaderReadsWhatWasWritten) {
  const fs::path file = freshFolder("docx-own") / "t.docx";
  const DocxDocument written = scheduleDocument();
  ASSERT_TRUE(writeDocx(written, file));
  std::string error;
  const std::optional<DocxDocument> read = readDocx(file, &error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->paragraphs().size(), 2u);
  EXPECT_EQ(read->paragraphs()[0]->text, "道路一览表");
  EXPECT_EQ(read->paragraphs()[0]->align, ParagraphAlign::kCenter);
  EXPECT_EQ(read->paragraphs()[1]->align, ParagraphAlign::kRight);
  ASSERT_EQ(read->tables().size(), 1u);
  const DocTable& table = *read->tables()[0];
  const DocTable& expected = *written.tables()[0];
  ASSERT_EQ(table.rows.size(), expected.rows.size());
  for (size_t r = 0; r < table.rows.size(); ++r) {
    ASSERT_EQ(table.rows[r].size(), expected.rows[r].size()) << r;
    for (size_t c = 0; c < table.rows[r].size(); ++c) {
      EXPECT_EQ(table.rows[r][c].text, expected.rows[r][c].text) << r << "," << c;
      EXPECT_EQ(table.rows[r][c].gridSpan, expected.rows[r][c].gridSpan) << r << "," << c;
      EXPECT_EQ(table.rows[r][c].verticalMerge, expected.rows[r][c].verticalMerge) << r << "," << c;
    }
  }
  ASSERT_EQ(table.columnWidths.size(), 3u);
  EXPECT_NEAR(table.columnWidths[0], 40, 0.05);
  EXPECT_TRUE(read->page.landscape);
  EXPECT_NEAR(read->page.width, 297, 0.05);
  EXPECT_NEAR(read->page.marginLeft, 25, 0.05);
}

// A template as Word saves one: typed as a template in the package.
fs::path makeTemplate(const fs::path& folder) {
  DocxDocument document;
  document.blocks.emplace_back(DocParagraph{"道路一览表", {}, ParagraphAlign::kCenter});
  DocTable table = scheduleTable();
  table.rows.back() = {cell("", 1, VerticalMerge::kNone, {"仿宋", 10.5, false}), cell(""), cell("")};
  document.blocks.emplace_back(table);
  document.blocks.emplace_back(DocTable{{}, {{cell("第二个表")}}, false});
  const fs::path docx = folder / "template.docx";
  EXPECT_TRUE(writeDocx(document, docx));
  ZipPackage package;
  EXPECT_TRUE(package.open(docx));
  std::string types = *package.find("[Content_Types].xml");
  const std::string documentType = "wordprocessingml.document.main+xml";
  types.replace(types.find(documentType), documentType.size(), "wordprocessingml.template.main+xml");
  package.put("[Content_Types].xml", types);
  const fs::path dotx = folder / "道路一览表.dotx";
  EXPECT_TRUE(package.save(dotx));
  return dotx;
}

TEST(DocxTemplate, FirstTableFilledAndGrownIsSavedAsADocument) {
  const fs::path folder = freshFolder("docx-template");
  DocxTemplate document;
  std::string error;
  ASSERT_TRUE(document.open(makeTemplate(folder), &error)) << error;
  EXPECT_EQ(document.tableCount(), 2);
  std::optional<DocxTableRef> table = document.table(0);
  ASSERT_TRUE(table);
  ASSERT_TRUE(table->appendRows(1));
  EXPECT_EQ(table->rowCount(), 4);
  const char* rows[2][3] = {{"滨河路", "125.5", "502"}, {"中山路", "80", "320"}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(table->setCellText(2 + r, c, rows[r][c]));
  const fs::path saved = folder / "道路一览表.docx";
  ASSERT_TRUE(document.saveAs(saved, &error)) << error;

  const std::vector<std::string> expected = withHeadings({
      "tc\t2\t0\t1\t-\t滨河路",
      "tc\t2\t1\t1\t-\t125.5",
      "tc\t2\t2\t1\t-\t502",
      "tc\t3\t0\t1\t-\t中山路",
      "tc\t3\t1\t1\t-\t80",
      "tc\t3\t2\t1\t-\t320",
      "table",
      "tc\t0\t0\t1\t-\t第二个表",
      "p\t",
  });
  EXPECT_EQ(outsideReading(saved), expected);
  ZipPackage package;
  ASSERT_TRUE(package.open(saved));
  EXPECT_NE(package.find("[Content_Types].xml")->find("wordprocessingml.document.main+xml"), std::string::npos);
  // The body cell's font came from the template.
  EXPECT_NE(package.find("word/document.xml")->find("仿宋"), std::string::npos);
  const std::optional<DocxDocument> read = readDocx(saved);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->tables()[0]->rows[3][0].text, "中山路");
}

TEST(DocxTemplate, OutOfRangeRequestsAreRefused) {
  const fs::path folder = freshFolder("docx-template-range");
  DocxTemplate document;
  ASSERT_TRUE(document.open(makeTemplate(folder)));
  EXPECT_FALSE(document.table(2));
  EXPECT_FALSE(document.table(-1));
  std::optional<DocxTableRef> table = document.table(0);
  ASSERT_TRUE(table);
  EXPECT_FALSE(table->appendRows(-1));
  EXPECT_TRUE(table->appendRows(0));
  EXPECT_EQ(table->rowCount(), 3);
  EXPECT_FALSE(table->setCellText(3, 0, "x"));
  EXPECT_FALSE(table->setCellText(0, 2, "x"));
  EXPECT_FALSE(table->setCellText(-1, 0, "x"));
  EXPECT_EQ(table->cellCount(0), 2);
}

TEST(Docx, DamagedFilesGiveAReasonNotADocument) {
  const fs::path folder = freshFolder("docx-damaged");
  ASSERT_TRUE(writeDocx(scheduleDocument(), folder / "good.docx"));
  std::string bytes;
  ASSERT_TRUE(readFileBytes(folder / "good.docx", bytes));
  ASSERT_TRUE(writeBytes(folder / "half.docx", bytes.substr(0, bytes.size() / 2)));
  ASSERT_TRUE(writeBytes(folder / "text.docx", "plain text"));
  ZipPackage noMain;
  noMain.put("_rels/.rels", "<Relationships/>");
  ASSERT_TRUE(noMain.save(folder / "nomain.docx"));
  ZipPackage broken;
  broken.put("_rels/.rels",
             "<Relationships><Relationship Id=\"rId1\" Type=\"x/officeDocument\" Target=\"word/document.xml\"/>"
             "</Relationships>");
  broken.put("word/document.xml", "<w:document><w:body><w:p>");
  ASSERT_TRUE(broken.save(folder / "broken.docx"));
  for (const char* name : {"missing.docx", "half.docx", "text.docx", "nomain.docx", "broken.docx"}) {
    std::string error;
    EXPECT_FALSE(readDocx(folder / name, &error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    DocxTemplate document;
    EXPECT_FALSE(document.open(folder / name)) << name;
    EXPECT_FALSE(document.saveAs(folder / "out.docx")) << name;
  }
}

}  // namespace
}  // namespace korvel::office
