#include <algorithm>
#include <cmath>
#include <numeric>

#include "office/docx.h"
#include "office/ooxml.h"
#include "office/wordml.h"
#include "office/zip_package.h"

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

constexpr const char* kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(</Types>)";

constexpr const char* kPackageRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

constexpr const char* kDocumentRelationships =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// Chinese documents default to 宋体 五号 (10.5 pt).
constexpr const char* kStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults><w:rPrDefault><w:rPr>)"
    R"(<w:rFonts w:ascii="Times New Roman" w:hAnsi="Times New Roman" w:eastAsia="宋体" w:cs="Times New Roman"/>)"
    R"(<w:sz w:val="21"/><w:szCs w:val="21"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/>)"
    R"(</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>)"
    R"(<w:style w:type="table" w:default="1" w:styleId="TableNormal"><w:name w:val="Normal Table"/>)"
    R"(<w:tblPr><w:tblCellMar><w:left w:w="108" w:type="dxa"/><w:right w:w="108" w:type="dxa"/></w:tblCellMar></w:tblPr>)"
    R"(</w:style></w:styles>)";

long twips(double millimetres) { return std::lround(millimetres / 25.4 * 1440.0); }

void setValue(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_child(name).append_attribute("w:val") = value.c_str();
}

void addRunFormat(pugi::xml_node parent, const RunFormat& font) {
  if (font.fontName.empty() && font.fontSize <= 0 && !font.bold) return;
  pugi::xml_node props = parent.append_child("w:rPr");
  if (!font.fontName.empty()) {
    pugi::xml_node fonts = props.append_child("w:rFonts");
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) fonts.append_attribute(slot) = font.fontName.c_str();
  }
  if (font.bold) props.append_child("w:b");
  if (font.fontSize > 0) {
    const std::string halfPoints = std::to_string(std::lround(font.fontSize * 2));
    setValue(props, "w:sz", halfPoints);
    setValue(props, "w:szCs", halfPoints);
  }
}

const char* alignValue(ParagraphAlign align) {
  switch (align) {
    case ParagraphAlign::kCenter: return "center";
    case ParagraphAlign::kRight: return "right";
    case ParagraphAlign::kJustify: return "both";
    case ParagraphAlign::kLeft: break;
  }
  return "left";
}

// An empty paragraph keeps its font on the paragraph mark, where text typed into it later takes it from.
void addParagraph(pugi::xml_node parent, std::string_view text, const RunFormat& font, ParagraphAlign align) {
  pugi::xml_node paragraph = parent.append_child("w:p");
  pugi::xml_node props = paragraph.append_child("w:pPr");
  if (align != ParagraphAlign::kLeft) setValue(props, "w:jc", alignValue(align));
  if (text.empty()) {
    addRunFormat(props, font);
  } else {
    pugi::xml_node run = paragraph.append_child("w:r");
    addRunFormat(run, font);
    wordml::setRunText(run, text, "w:");
  }
  if (!props.first_child()) paragraph.remove_child(props);
}

int gridColumnCount(const DocTable& table) {
  int columns = static_cast<int>(table.columnWidths.size());
  for (const auto& row : table.rows) {
    int width = 0;
    for (const DocCell& cell : row) width += std::max(1, cell.gridSpan);
    columns = std::max(columns, width);
  }
  return columns;
}

std::vector<long> gridWidths(const DocTable& table, const PageSetup& page) {
  const int columns = gridColumnCount(table);
  std::vector<long> widths;
  const double textWidth = page.width - page.marginLeft - page.marginRight;
  for (int i = 0; i < columns; ++i) {
    const bool given = i < static_cast<int>(table.columnWidths.size()) && table.columnWidths[i] > 0;
    widths.push_back(twips(given ? table.columnWidths[i] : std::max(textWidth, 10.0) / columns));
  }
  return widths;
}

void addBorders(pugi::xml_node tableProps) {
  pugi::xml_node borders = tableProps.append_child("w:tblBorders");
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    pugi::xml_node line = borders.append_child(side);
    line.append_attribute("w:val") = "single";
    line.append_attribute("w:sz") = "4";
    line.append_attribute("w:space") = "0";
    line.append_attribute("w:color") = "000000";
  }
}

void addCell(pugi::xml_node row, const DocCell& cell, const std::vector<long>& widths, size_t firstColumn) {
  pugi::xml_node tc = row.append_child("w:tc");
  pugi::xml_node props = tc.append_child("w:tcPr");
  const size_t span = static_cast<size_t>(std::max(1, cell.gridSpan));
  const size_t end = std::min(widths.size(), firstColumn + span);
  const long width = firstColumn < end ? std::accumulate(widths.begin() + firstColumn, widths.begin() + end, 0L) : 0L;
  pugi::xml_node w = props.append_child("w:tcW");
  w.append_attribute("w:w") = width;
  w.append_attribute("w:type") = "dxa";
  if (span > 1) setValue(props, "w:gridSpan", std::to_string(span));
  if (cell.verticalMerge == VerticalMerge::kRestart) setValue(props, "w:vMerge", "restart");
  if (cell.verticalMerge == VerticalMerge::kContinue) props.append_child("w:vMerge");
  setValue(props, "w:vAlign", "center");
  addParagraph(tc, cell.verticalMerge == VerticalMerge::kContinue ? std::string_view() : cell.text, cell.font, cell.align);
}

void addTable(pugi::xml_node body, const DocTable& table, const PageSetup& page) {
  const std::vector<long> widths = gridWidths(table, page);
  pugi::xml_node tbl = body.append_child("w:tbl");
  pugi::xml_node props = tbl.append_child("w:tblPr");
  pugi::xml_node width = props.append_child("w:tblW");
  width.append_attribute("w:w") = "0";
  width.append_attribute("w:type") = "auto";
  setValue(props, "w:jc", "center");
  if (table.borders) addBorders(props);
  props.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
  pugi::xml_node grid = tbl.append_child("w:tblGrid");
  for (long w : widths) grid.append_child("w:gridCol").append_attribute("w:w") = w;
  for (const auto& cells : table.rows) {
    pugi::xml_node tr = tbl.append_child("w:tr");
    size_t column = 0;
    for (const DocCell& cell : cells) {
      addCell(tr, cell, widths, column);
      column += static_cast<size_t>(std::max(1, cell.gridSpan));
    }
  }
}

void addSection(pugi::xml_node body, const PageSetup& page) {
  pugi::xml_node section = body.append_child("w:sectPr");
  pugi::xml_node size = section.append_child("w:pgSz");
  size.append_attribute("w:w") = twips(page.width);
  size.append_attribute("w:h") = twips(page.height);
  if (page.landscape) size.append_attribute("w:orient") = "landscape";
  pugi::xml_node margins = section.append_child("w:pgMar");
  margins.append_attribute("w:top") = twips(page.marginTop);
  margins.append_attribute("w:right") = twips(page.marginRight);
  margins.append_attribute("w:bottom") = twips(page.marginBottom);
  margins.append_attribute("w:left") = twips(page.marginLeft);
  margins.append_attribute("w:header") = twips(15);
  margins.append_attribute("w:footer") = twips(17.5);
  margins.append_attribute("w:gutter") = "0";
}

std::string documentXml(const DocxDocument& document) {
  pugi::xml_document xml;
  pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
  pugi::xml_node root = xml.append_child("w:document");
  root.append_attribute("xmlns:w") = wordml::kNamespace;
  pugi::xml_node body = root.append_child("w:body");
  for (const DocBlock& block : document.blocks) {
    if (const auto* paragraph = std::get_if<DocParagraph>(&block))
      addParagraph(body, paragraph->text, paragraph->font, paragraph->align);
    else
      addTable(body, std::get<DocTable>(block), document.page);
  }
  // Word wants a paragraph between a table and the end of the body.
  if (!document.blocks.empty() && std::holds_alternative<DocTable>(document.blocks.back()))
    body.append_child("w:p");
  addSection(body, document.page);
  return ooxml::saveXml(xml);
}

}  // namespace

std::vector<const DocParagraph*> DocxDocument::paragraphs() const {
  std::vector<const DocParagraph*> out;
  for (const DocBlock& block : blocks)
    if (const auto* p = std::get_if<DocParagraph>(&block)) out.push_back(p);
  return out;
}

std::vector<const DocTable*> DocxDocument::tables() const {
  std::vector<const DocTable*> out;
  for (const DocBlock& block : blocks)
    if (const auto* t = std::get_if<DocTable>(&block)) out.push_back(t);
  return out;
}

bool writeDocx(const DocxDocument& document, const fs::path& path, std::string* error) {
  ZipPackage package;
  package.put("[Content_Types].xml", kContentTypes);
  package.put("_rels/.rels", kPackageRelationships);
  package.put("word/document.xml", documentXml(document));
  package.put("word/_rels/document.xml.rels", kDocumentRelationships);
  package.put("word/styles.xml", kStyles);
  return package.save(path, error);
}

}  // namespace korvel::office
