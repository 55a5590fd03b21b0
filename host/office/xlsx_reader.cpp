#include <cstdlib>

#include "office/ooxml.h"
#include "office/xlsx.h"

namespace korvel::office {
namespace fs = std::filesystem;
namespace {

using ooxml::attribute;
using ooxml::child;
using ooxml::children;
using ooxml::localName;

constexpr std::string_view kWorkbookPart = "xl/workbook.xml";

// The text of a string item: its own <t>, or the runs' <t>s in order; phonetic guides are left out.
std::string itemText(const pugi::xml_node& item) {
  std::string text;
  for (pugi::xml_node node = item.first_child(); node; node = node.next_sibling()) {
    const std::string_view name = localName(node);
    if (name == "t") text += node.text().get();
    if (name == "r") text += child(node, "t").text().get();
  }
  return text;
}

std::vector<std::string> readSharedStrings(const ZipPackage& package, const pugi::xml_document& relationships) {
  std::vector<std::string> strings;
  const std::string part = ooxml::relationshipTargetByType(relationships, kWorkbookPart, "/sharedStrings");
  pugi::xml_document document;
  std::string ignored;
  if (part.empty() || !ooxml::loadPart(package, part, document, ignored)) return strings;
  for (pugi::xml_node item : children(document.document_element(), "si")) strings.push_back(itemText(item));
  return strings;
}

// Fills the cell's text (and number) from its type attribute and value; false for a cell to skip.
bool readValue(const pugi::xml_node& c, const std::vector<std::string>& shared, XlsxCell& cell) {
  const std::string_view type = attribute(c, "t").value();
  const std::string value = child(c, "v").text().get();
  if (type == "inlineStr") {
    cell.text = itemText(child(c, "is"));
    return true;
  }
  if (type == "s") {
    char* end = nullptr;
    const unsigned long index = std::strtoul(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || index >= shared.size()) return false;
    cell.text = shared[index];
    return true;
  }
  if (type == "b") {
    cell.text = value == "1" ? "TRUE" : "FALSE";
    return true;
  }
  if (!child(c, "v")) return false;
  cell.text = value;
  if (type.empty() || type == "n") {
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (!value.empty() && *end == '\0') cell.number = number;
  }
  return true;
}

void readCells(const pugi::xml_node& sheetData, const std::vector<std::string>& shared, XlsxSheet& sheet) {
  int row = -1;
  for (pugi::xml_node r : children(sheetData, "row")) {
    const int given = attribute(r, "r").as_int(0);
    row = given > 0 ? given - 1 : row + 1;
    int column = -1;
    for (pugi::xml_node c : children(r, "c")) {
      const auto position = parseCellReference(attribute(c, "r").value());
      column = position ? position->second : column + 1;
      const int cellRow = position ? position->first : row;
      XlsxCell cell;
      if (readValue(c, shared, cell)) sheet.cells[{cellRow, column}] = std::move(cell);
    }
  }
}

void readMerges(const pugi::xml_node& worksheet, XlsxSheet& sheet) {
  for (pugi::xml_node m : children(child(worksheet, "mergeCells"), "mergeCell")) {
    const std::string_view ref = attribute(m, "ref").value();
    const size_t colon = ref.find(':');
    if (colon == std::string_view::npos) continue;
    const auto first = parseCellReference(ref.substr(0, colon));
    const auto last = parseCellReference(ref.substr(colon + 1));
    if (first && last) sheet.merges.push_back({first->first, first->second, last->first, last->second});
  }
}

bool readSheet(const ZipPackage& package, const std::string& part, const std::vector<std::string>& shared,
               XlsxSheet& sheet, std::string& error) {
  pugi::xml_document document;
  if (!ooxml::loadPart(package, part, document, error)) return false;
  const pugi::xml_node worksheet = document.document_element();
  readCells(child(worksheet, "sheetData"), shared, sheet);
  readMerges(worksheet, sheet);
  return true;
}

std::optional<XlsxWorkbook> readPackage(const ZipPackage& package, std::string& error) {
  pugi::xml_document workbookXml;
  pugi::xml_document relationships;
  if (!ooxml::loadPart(package, kWorkbookPart, workbookXml, error) ||
      !ooxml::loadPart(package, ooxml::relationshipsPartOf(kWorkbookPart), relationships, error))
    return std::nullopt;
  const std::vector<std::string> shared = readSharedStrings(package, relationships);
  XlsxWorkbook workbook;
  for (pugi::xml_node s : children(child(workbookXml.document_element(), "sheets"), "sheet")) {
    const std::string part = ooxml::relationshipTarget(relationships, kWorkbookPart, attribute(s, "id").value());
    XlsxSheet& sheet = workbook.addSheet(attribute(s, "name").value());
    if (part.empty()) {
      error = "sheet \"" + sheet.name + "\" has no part";
      return std::nullopt;
    }
    if (!readSheet(package, part, shared, sheet, error)) return std::nullopt;
  }
  return workbook;
}

}  // namespace

std::optional<XlsxWorkbook> readXlsx(const fs::path& path, std::string* error) {
  ZipPackage package;
  std::string why;
  std::optional<XlsxWorkbook> workbook;
  if (package.open(path, &why)) workbook = readPackage(package, why);
  if (!workbook && error) *error = why;
  return workbook;
}

}  // namespace korvel::office
