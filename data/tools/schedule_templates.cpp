// korvel_schedule_templates DIR: writes the Word templates of the planting schedules' exports into DIR: the title,
// then a table with its heading row and one empty row that the export grows and fills.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "office/docx.h"

namespace {

using namespace korvel::office;

bool WriteTemplate(const std::filesystem::path& path, const std::string& title, const std::vector<std::string>& headers) {
  DocxDocument document;
  document.blocks.emplace_back(DocParagraph{title, {"黑体", 16, true}, ParagraphAlign::kCenter});
  DocTable table;
  std::vector<DocCell> heading, body;
  for (const std::string& header : headers) {
    heading.push_back(DocCell{header, 1, VerticalMerge::kNone, {"", 0, true}, ParagraphAlign::kCenter});
    body.push_back(DocCell{"", 1, VerticalMerge::kNone, {}, ParagraphAlign::kCenter});
  }
  table.rows = {heading, body};
  document.blocks.emplace_back(table);
  std::string error;
  if (writeDocx(document, path, &error)) return true;
  std::fprintf(stderr, "korvel_schedule_templates: %s\n", error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: korvel_schedule_templates DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::filesystem::create_directories(dir);
  const bool trees = WriteTemplate(dir / "树木一览表.docx", "树木一览表", {"序号", "树名", "数量"});
  const bool nursery = WriteTemplate(dir / "苗木一览表.docx", "苗木一览表", {"序号", "树名", "规格", "数量"});
  return trees && nursery ? 0 : 1;
}
