// korvel_word_templates FOLDER: writes the Word templates of the exports into FOLDER (the install image's 模板):
// the planting schedules' 树木一览表.docx and 苗木一览表.docx, and the road tables' 道路一览表.dot and
// 曲线要素一览表.dot (each a .docx package under the name the modules open). Each holds a title and one table:
// its heading rows, then one empty data row that the export copies for every row.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "office/docx.h"

namespace {

using namespace korvel::office;

struct WordTemplate {
  const char* file;
  std::string title;
  std::vector<std::vector<std::string>> headings;
  bool landscape;
  bool boldHeadings;
};

std::vector<DocCell> Row(const std::vector<std::string>& texts, bool bold) {
  std::vector<DocCell> row;
  for (const std::string& text : texts)
    row.push_back(DocCell{text, 1, VerticalMerge::kNone, {"", 0, bold}, ParagraphAlign::kCenter});
  return row;
}

bool Write(const std::filesystem::path& folder, const WordTemplate& form) {
  DocxDocument document;
  if (form.landscape) {
    document.page.width = 297;
    document.page.height = 210;
    document.page.landscape = true;
  }
  document.blocks.emplace_back(DocParagraph{form.title, {"黑体", 16, true}, ParagraphAlign::kCenter});
  DocTable table;
  for (const std::vector<std::string>& heading : form.headings) table.rows.push_back(Row(heading, form.boldHeadings));
  table.rows.push_back(Row(std::vector<std::string>(form.headings.front().size()), false));
  document.blocks.emplace_back(table);
  const std::filesystem::path path = folder / form.file;
  std::string error;
  if (writeDocx(document, path, &error)) return true;
  std::fprintf(stderr, "korvel_word_templates: %s: %s\n", path.string().c_str(), error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: korvel_word_templates FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::vector<WordTemplate> forms = {
      {"树木一览表.docx", "树木一览表", {{"序号", "树名", "数量"}}, false, true},
      {"苗木一览表.docx", "苗木一览表", {{"序号", "树名", "规格", "数量"}}, false, true},
      {"道路一览表.dot",
       "道路一览表",
       {{"道路名称", "起止点", "道路红线", "建筑控制线", "道路长度", "道路断面", "道路性质", "道路面积"},
        {"", "", "米", "米", "米", "", "", "平方米"}},
       true,
       false},
      {"曲线要素一览表.dot",
       "曲线要素一览表",
       {{"交点", "转角α", "半径R", "切线长T", "曲线长L", "外距E"}, {"", "", "米", "米", "米", "米"}},
       true,
       false},
  };
  bool ok = true;
  for (const WordTemplate& form : forms) ok = Write(folder, form) && ok;
  return ok ? 0 : 1;
}
