#include "office/docx_template.h"

#include <vector>

#include "office/ooxml.h"
#include "office/wordml.h"

namespace korvel::office {
namespace fs = std::filesystem;

using ooxml::attribute;
using ooxml::child;
using ooxml::children;
using ooxml::localName;

int DocxTableRef::rowCount() const { return static_cast<int>(children(table_, "tr").size()); }

int DocxTableRef::cellCount(int index) const { return static_cast<int>(children(row(index), "tc").size()); }

pugi::xml_node DocxTableRef::row(int index) const {
  const std::vector<pugi::xml_node> rows = children(table_, "tr");
  return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : pugi::xml_node();
}

pugi::xml_node DocxTableRef::cell(int rowIndex, int index) const {
  const std::vector<pugi::xml_node> cells = children(row(rowIndex), "tc");
  return index >= 0 && index < static_cast<int>(cells.size()) ? cells[index] : pugi::xml_node();
}

std::string DocxTableRef::cellText(int rowIndex, int index) const { return wordml::cellText(cell(rowIndex, index)); }

bool DocxTableRef::setCellText(int rowIndex, int index, std::string_view utf8) {
  pugi::xml_node tc = cell(rowIndex, index);
  if (!tc) return false;
  wordml::setCellText(tc, utf8, wordml::prefixOf(tc));
  return true;
}

bool DocxTableRef::appendRows(int count) {
  const std::vector<pugi::xml_node> rows = children(table_, "tr");
  if (count < 0 || rows.empty()) return false;
  pugi::xml_node last = rows.back();
  for (int i = 0; i < count; ++i) {
    pugi::xml_node copy = table_.insert_copy_after(last, last);
    for (pugi::xml_node tc : children(copy, "tc")) {
      pugi::xml_node props = child(tc, "tcPr");
      if (pugi::xml_node merge = child(props, "vMerge")) props.remove_child(merge);
      wordml::setCellText(tc, "", wordml::prefixOf(tc));
    }
    last = copy;
  }
  return true;
}

bool DocxTemplate::open(const fs::path& path, std::string* error) {
  std::string why;
  documentPart_.clear();
  document_.reset();
  pugi::xml_document relationships;
  if (!package_.open(path, &why) || !ooxml::loadPart(package_, "_rels/.rels", relationships, why)) {
    if (error) *error = why;
    return false;
  }
  documentPart_ = ooxml::relationshipTargetByType(relationships, "", "/officeDocument");
  if (documentPart_.empty()) why = path.string() + ": no main document part";
  if (documentPart_.empty() || !ooxml::loadPart(package_, documentPart_, document_, why)) {
    documentPart_.clear();
    if (error) *error = why;
    return false;
  }
  return true;
}

namespace {

// Tables of the body in document order, content controls included, tables nested in cells left out.
void collectTables(const pugi::xml_node& parent, std::vector<pugi::xml_node>& tables) {
  for (pugi::xml_node node = parent.first_child(); node; node = node.next_sibling()) {
    const std::string_view name = localName(node);
    if (name == "tbl") tables.push_back(node);
    if (name == "sdt") collectTables(child(node, "sdtContent"), tables);
  }
}

std::vector<pugi::xml_node> bodyTables(const pugi::xml_document& document) {
  std::vector<pugi::xml_node> tables;
  collectTables(child(document.document_element(), "body"), tables);
  return tables;
}

// A template's main part is typed as a template; Word opens the saved file only when it is typed as a document.
std::string documentContentTypes(const std::string& types, const std::string& part) {
  pugi::xml_document xml;
  if (!xml.load_buffer(types.data(), types.size())) return types;
  for (pugi::xml_node override : children(xml.document_element(), "Override"))
    if (std::string_view(attribute(override, "PartName").value()) == "/" + part)
      attribute(override, "ContentType").set_value(wordml::kDocumentType);
  return ooxml::saveXml(xml);
}

}  // namespace

int DocxTemplate::tableCount() const { return static_cast<int>(bodyTables(document_).size()); }

std::optional<DocxTableRef> DocxTemplate::table(int index) {
  const std::vector<pugi::xml_node> tables = bodyTables(document_);
  if (index < 0 || index >= static_cast<int>(tables.size())) return std::nullopt;
  return DocxTableRef(tables[index]);
}

bool DocxTemplate::saveAs(const fs::path& path, std::string* error) const {
  if (documentPart_.empty()) {
    if (error) *error = "no template is open";
    return false;
  }
  ZipPackage package = package_;
  package.put(documentPart_, ooxml::saveXml(document_));
  if (const std::string* types = package.find("[Content_Types].xml"))
    package.put("[Content_Types].xml", documentContentTypes(*types, documentPart_));
  return package.save(path, error);
}

}  // namespace korvel::office
