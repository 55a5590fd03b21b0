#pragma once
// Helpers for the XML parts of office packages. Producers differ in namespace prefixes ("w:p", "x:row", "row"),
// so elements are matched by their local name.
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "office/zip_package.h"

namespace korvel::office::ooxml {

std::string_view localName(const pugi::xml_node& node);
pugi::xml_node child(const pugi::xml_node& node, std::string_view local);
std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view local);
// An attribute by local name ("r:id" and "id" both match "id" when the prefix is given as wanted).
pugi::xml_attribute attribute(const pugi::xml_node& node, std::string_view local);

// Parses one part of the package; false with a reason when it is missing or not well-formed.
bool loadPart(const ZipPackage& package, std::string_view name, pugi::xml_document& document, std::string& error);
std::string saveXml(const pugi::xml_document& document);

// The part a relationship of sourcePart points at: "worksheets/sheet1.xml" from "xl/workbook.xml" is
// "xl/worksheets/sheet1.xml"; "/word/document.xml" is absolute. Ids map to part names.
std::string relationshipsPartOf(std::string_view sourcePart);
std::string resolveTarget(std::string_view sourcePart, std::string_view target);
std::string relationshipTarget(const pugi::xml_document& relationships, std::string_view sourcePart, std::string_view id);
std::string relationshipTargetByType(const pugi::xml_document& relationships, std::string_view sourcePart,
                                     std::string_view typeSuffix);

// Characters that XML 1.0 cannot hold (most control characters) are dropped from texts we write.
std::string xmlSafe(std::string_view utf8);

}  // namespace korvel::office::ooxml
