// korvel_word_templates FOLDER: writes the Word templates of the road tables into FOLDER (the install image's
// 模板): 道路一览表.dot and 曲线要素一览表.dot, each a .docx package under the name the modules open, holding
// a title and one table with two heading rows and one empty data row that the export copies for every row.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "office/docx.h"

namespace {

using namespace korvel::office;

DocCell Cell(const std::string& text) { return DocCell{text, 1, VerticalMerge::kNone, {}, ParagraphAlign::kCenter}; }

std::vector<DocCell> Row(const std::vector<std::string>& texts) {
  std::vector<DocCell> row;
  for (const std::string& text : texts) row.push_back(Cell(text));
  return row;
}

bool Write(const std::filesystem::path& path, const std::string& title, const std::vector<std::string>& names,
           const std::vector<std::string>& units) {
  DocxDocument document;
  document.page.width = 297;
  document.page.height = 210;
  document.page.landscape = true;
  document.blocks.emplace_back(DocParagraph{title, {"黑体", 16, true}, ParagraphAlign::kCenter});
  DocTable table;
  table.rows = {Row(names), Row(units), Row(std::vector<std::string>(names.size()))};
  document.blocks.emplace_back(table);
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
  const bool ok =
      Write(folder / "道路一览表.dot", "道路一览表",
            {"道路名称", "起止点", "道路红线", "建筑控制线", "道路长度", "道路断面", "道路性质", "道路面积"},
            {"", "", "米", "米", "米", "", "", "平方米"}) &&
      Write(folder / "曲线要素一览表.dot", "曲线要素一览表", {"交点", "转角α", "半径R", "切线长T", "曲线长L", "外距E"},
            {"", "", "米", "米", "米", "米"});
  return ok ? 0 : 1;
}
