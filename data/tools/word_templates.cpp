// korvel_word_templates FOLDER: writes the Word templates of the exports into FOLDER (the install image's 模板):
// the planting schedules' 树木一览表.docx and 苗木一览表.docx, the road tables' 道路一览表.dot and 曲线要素一览表.dot,
// the land tables of the plot module and the planning index tables (each a .docx package under the name the modules
// open). Each holds a
// title and one table: its heading rows, then one empty data row that the export copies for every row.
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
      // The land tables of the plot module: a title row, then the row every table row is copied from.
      {"总体规划用地汇总表.dot", "总体规划用地汇总表", {{"类别名称", "面积(公顷)", "占总体规划用地面积比例(%)"}}, false, true},
      {"居住区用地平衡表.dot", "居住区用地平衡表", {{"用地", "面积(公顷)", "所占比例(%)", "人均面积(m^2/人)"}}, false, true},
      {"城市建设用地平衡表.dot",
       "城市建设用地平衡表",
       {{"代号", "用地名称", "面积(万m2)", "比例(%)", "人均面积(m2/人)"}},
       false,
       true},
      {"村庄用地计算表.dot",
       "村庄用地计算表",
       {{"代号", "用地名称", "现状面积(ha)", "现状比例(%)", "现状人均(m2/人)", "规划面积(ha)", "规划比例(%)", "规划人均(m2/人)"}},
       true,
       true},
      {"集镇用地计算表.dot",
       "集镇用地计算表",
       {{"代号", "用地名称", "现状面积(ha)", "现状比例(%)", "现状人均(m2/人)", "规划面积(ha)", "规划比例(%)", "规划人均(m2/人)"}},
       true,
       true},
      // The plot index table goes in transposed: a row per attribute, its title and then one column per plot.
      {"地块指标统计表.dot",
       "地块指标统计表",
       {{"指标", "地块", "地块", "地块", "地块", "地块", "地块", "地块", "地块", "地块", "地块", "地块", "地块"}},
       true,
       true},
      // The planning index tables: their headings, then the row every table row is copied from.
      {"城市规划经济指标表.dot", "城市规划经济指标表", {{"项目名称", "数量", "单位", "备注"}}, false, true},
      {"规划综合技术指标表.dot",
       "规划综合技术指标表",
       {{"项目名称", "数量", "单位", "所占比重(%)", "人均面积(m2/人)"}},
       false,
       true},
      {"公用工程指标表.dot", "公用工程指标表", {{"项目名称", "数量", "单位", "备注"}}, false, true},
  };
  bool ok = true;
  for (const WordTemplate& form : forms) ok = Write(folder, form) && ok;
  return ok ? 0 : 1;
}
