#include "office/docx_template.h"

#include <pugixml.hpp>

#include <vector>

#include "office/ooxml.h"
#include "office/wordml.h"
#include "office/zip_package.h"

namespace korvel::office {
namespace fs = std::filesystem;

using ooxml::attribute;
using ooxml::child;
using ooxml::children;
using ooxml::localName;

namespace {

pugi::xml_node nth(const pugi::xml_node& parent, std::string_view local, int index) {
  const std::vector<pugi::xml_node> nodes = children(parent, local);
  return index >= 0 && index < static_cast<int>(nodes.size()) ? nodes[index] : pugi::xml_node();
}

pugi::xml_node cellOf(pugi::xml_node_struct* table, int row, int index) {
  return nth(nth(pugi::xml_node(table), "tr", row), "tc", index);
}

}  // namespace

int DocxTableRef::rowCount() const { return static_cast<int>(children(pugi::xml_node(table_), "tr").size()); }

int DocxTableRef::cellCount(int row) const {
  return static_cast<int>(children(nth(pugi::xml_node(table_), "tr", row), "tc").size());
}

std::string DocxTableRef::cellText(int row, int index) const { return wordml::cellText(cellOf(table_, row, index)); }

bool DocxTableRef::setCellText(int row, int index, std::string_view utf8) {
  pugi::xml_node tc = cellOf(table_, row, index);
  if (!tc) return false;
  wordml::setCellText(tc, utf8, wordml::prefixOf(tc));
  return true;
}

bool DocxTableRef::appendRows(int count) {
  pugi::xml_node table(table_);
  const std::vector<pugi::xml_node> rows = children(table, "tr");
  if (count < 0 || rows.empty()) return false;
  pugi::xml_node last = rows.back();
  for (int i = 0; i < count; ++i) {
    pugi::xml_node copy = table.insert_copy_after(last, last);
    for (pugi::xml_node tc : children(copy, "tc")) {
      pugi::xml_node props = child(tc, "tcPr");
      if (pugi::xml_node merge = child(props, "vMerge")) props.remove_child(merge);
      wordml::setCellText(tc, "", wordml::prefixOf(tc));
    }
    last = copy;
  }
  return true;
}

struct DocxTemplate::Parts {
  ZipPackage package;
  std::string documentPart;  // empty while no template is open
  pugi::xml_document document;
};

DocxTemplate::DocxTemplate() : parts_(std::make_unique<Parts>()) {}

DocxTemplate::~DocxTemplate() = default;

DocxTemplate::DocxTemplate(DocxTemplate&&) noexcept = default;

DocxTemplate& DocxTemplate::operator=(DocxTemplate&&) noexcept = default;

bool DocxTemplate::open(const fs::path& path, std::string* error) {
  auto parts = std::make_unique<Parts>();
  std::string why;
  pugi::xml_document relationships;
  if (parts->package.open(path, &why) && ooxml::loadPart(parts->package, "_rels/.rels", relationships, why)) {
    parts->documentPart = ooxml::relationshipTargetByType(relationships, "", "/officeDocument");
    if (parts->documentPart.empty()) why = path.string() + ": no main document part";
  }
  if (parts->documentPart.empty() || !ooxml::loadPart(parts->package, parts->documentPart, parts->document, why)) {
    if (error) *error = why;
    parts_ = std::make_unique<Parts>();
    return false;
  }
  parts_ = std::move(parts);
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

bool DocxTemplate::isOpen() const { return parts_ && !parts_->documentPart.empty(); }

int DocxTemplate::tableCount() const { return isOpen() ? static_cast<int>(bodyTables(parts_->document).size()) : 0; }

std::optional<DocxTableRef> DocxTemplate::table(int index) {
  if (!isOpen()) return std::nullopt;
  const std::vector<pugi::xml_node> tables = bodyTables(parts_->document);
  if (index < 0 || index >= static_cast<int>(tables.size())) return std::nullopt;
  return DocxTableRef(tables[index].internal_object());
}

bool DocxTemplate::saveAs(const fs::path& path, std::string* error) const {
  if (!isOpen()) {
    if (error) *error = "no template is open";
    return false;
  }
  ZipPackage package = parts_->package;
  package.put(parts_->documentPart, ooxml::saveXml(parts_->document));
  if (const std::string* types = package.find("[Content_Types].xml"))
    package.put("[Content_Types].xml", documentContentTypes(*types, parts_->documentPart));
  return package.save(path, error);
}

}  // namespace korvel::office
