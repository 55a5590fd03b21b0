#include "office/ooxml.h"

#include <sstream>

namespace korvel::office::ooxml {

std::string_view localName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

pugi::xml_node child(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && localName(c) == local) return c;
  return {};
}

std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view local) {
  std::vector<pugi::xml_node> out;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element && localName(c) == local) out.push_back(c);
  return out;
}

pugi::xml_attribute attribute(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    std::string_view name = a.name();
    const size_t colon = name.find(':');
    if ((colon == std::string_view::npos ? name : name.substr(colon + 1)) == local) return a;
  }
  return {};
}

bool loadPart(const ZipPackage& package, std::string_view name, pugi::xml_document& document, std::string& error) {
  const std::string* bytes = package.find(name);
  if (!bytes) {
    error = "missing part " + std::string(name);
    return false;
  }
  const pugi::xml_parse_result result = document.load_buffer(bytes->data(), bytes->size());
  if (!result) {
    error = std::string(name) + ": " + result.description();
    return false;
  }
  return true;
}

std::string saveXml(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

std::string relationshipsPartOf(std::string_view sourcePart) {
  const size_t slash = sourcePart.rfind('/');
  const std::string_view folder = slash == std::string_view::npos ? "" : sourcePart.substr(0, slash + 1);
  const std::string_view file = slash == std::string_view::npos ? sourcePart : sourcePart.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

std::string resolveTarget(std::string_view sourcePart, std::string_view target) {
  std::vector<std::string> segments;
  if (!target.starts_with('/')) {
    const size_t slash = sourcePart.rfind('/');
    std::string_view folder = slash == std::string_view::npos ? "" : sourcePart.substr(0, slash);
    while (!folder.empty()) {
      const size_t next = folder.find('/');
      segments.emplace_back(folder.substr(0, next));
      folder = next == std::string_view::npos ? "" : folder.substr(next + 1);
    }
  }
  while (!target.empty()) {
    const size_t next = target.find('/');
    const std::string_view segment = target.substr(0, next);
    if (segment == "..") {
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.emplace_back(segment);
    }
    target = next == std::string_view::npos ? "" : target.substr(next + 1);
  }
  std::string out;
  for (const std::string& segment : segments) out += (out.empty() ? "" : "/") + segment;
  return out;
}

std::string relationshipTarget(const pugi::xml_document& relationships, std::string_view sourcePart, std::string_view id) {
  for (pugi::xml_node r : children(relationships.document_element(), "Relationship"))
    if (attribute(r, "Id").value() == id) return resolveTarget(sourcePart, attribute(r, "Target").value());
  return {};
}

std::string relationshipTargetByType(const pugi::xml_document& relationships, std::string_view sourcePart,
                                     std::string_view typeSuffix) {
  for (pugi::xml_node r : children(relationships.document_element(), "Relationship")) {
    const std::string_view type = attribute(r, "Type").value();
    if (type.ends_with(typeSuffix)) return resolveTarget(sourcePart, attribute(r, "Target").value());
  }
  return {};
}

std::string xmlSafe(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x20 && ch != '\t' && ch != '\n' && ch != '\r') continue;
    out += ch;
  }
  return out;
}

}  // namespace korvel::office::ooxml
