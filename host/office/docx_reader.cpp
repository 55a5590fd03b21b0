#include <algorithm>

#include "office/docx.h"
#include "office/ooxml.h"
#include "office/wordml.h"
#include "office/zip_package.h"

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

using ooxml::attribute;
using ooxml::child;
using ooxml::children;
using ooxml::localName;

double millimetres(const pugi::xml_attribute& twips) { return twips.as_double() / 1440.0 * 25.4; }

ParagraphAlign alignOf(const pugi::xml_node& paragraph) {
  const std::string_view value = attribute(child(child(paragraph, "pPr"), "jc"), "val").value();
  if (value == "center") return ParagraphAlign::kCenter;
  if (value == "right" || value == "end") return ParagraphAlign::kRight;
  if (value == "both" || value == "distribute") return ParagraphAlign::kJustify;
  return ParagraphAlign::kLeft;
}

DocCell readCell(const pugi::xml_node& tc) {
  DocCell cell;
  cell.text = wordml::cellText(tc);
  const pugi::xml_node props = child(tc, "tcPr");
  cell.gridSpan = std::max(1, attribute(child(props, "gridSpan"), "val").as_int(1));
  if (const pugi::xml_node merge = child(props, "vMerge")) {
    const std::string_view value = attribute(merge, "val").value();
    cell.verticalMerge = value == "restart" ? VerticalMerge::kRestart : VerticalMerge::kContinue;
  }
  if (const pugi::xml_node first = child(tc, "p")) cell.align = alignOf(first);
  return cell;
}

DocTable readTable(const pugi::xml_node& tbl) {
  DocTable table;
  for (pugi::xml_node column : children(child(tbl, "tblGrid"), "gridCol"))
    table.columnWidths.push_back(millimetres(attribute(column, "w")));
  table.borders = static_cast<bool>(child(child(tbl, "tblPr"), "tblBorders"));
  for (pugi::xml_node tr : children(tbl, "tr")) {
    std::vector<DocCell>& row = table.rows.emplace_back();
    for (pugi::xml_node tc : children(tr, "tc")) row.push_back(readCell(tc));
  }
  return table;
}

void readSection(const pugi::xml_node& section, PageSetup& page) {
  const pugi::xml_node size = child(section, "pgSz");
  if (attribute(size, "w")) page.width = millimetres(attribute(size, "w"));
  if (attribute(size, "h")) page.height = millimetres(attribute(size, "h"));
  page.landscape = std::string_view(attribute(size, "orient").value()) == "landscape";
  const pugi::xml_node margins = child(section, "pgMar");
  if (attribute(margins, "top")) page.marginTop = millimetres(attribute(margins, "top"));
  if (attribute(margins, "bottom")) page.marginBottom = millimetres(attribute(margins, "bottom"));
  if (attribute(margins, "left")) page.marginLeft = millimetres(attribute(margins, "left"));
  if (attribute(margins, "right")) page.marginRight = millimetres(attribute(margins, "right"));
}

// Content controls wrap paragraphs and tables; their content reads as if it stood in the body.
void readBlocks(const pugi::xml_node& parent, DocxDocument& document) {
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    const std::string_view name = localName(node);
    if (name == "p") document.blocks.emplace_back(DocParagraph{wordml::paragraphText(node), {}, alignOf(node)});
    if (name == "tbl") document.blocks.emplace_back(readTable(node));
    if (name == "sdt") readBlocks(child(node, "sdtContent"), document);
    if (name == "sectPr") readSection(node, document.page);
  }
}

std::string mainPart(const ZipPackage& package, std::string& error) {
  pugi::xml_document relationships;
  if (!ooxml::loadPart(package, "_rels/.rels", relationships, error)) return {};
  std::string part = ooxml::relationshipTargetByType(relationships, "", "/officeDocument");
  if (part.empty()) error = "no main document part";
  return part;
}

}  // namespace

std::optional<DocxDocument> readDocx(const fs::path& path, std::string* error) {
  ZipPackage package;
  std::string why;
  pugi::xml_document xml;
  std::string part;
  if (package.open(path, &why)) part = mainPart(package, why);
  if (part.empty() || !ooxml::loadPart(package, part, xml, why)) {
    if (error) *error = why;
    return std::nullopt;
  }
  DocxDocument document;
  readBlocks(child(xml.document_element(), "body"), document);
  return document;
}

}  // namespace korvel::office
