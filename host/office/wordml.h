#pragma once
// WordprocessingML pieces shared by the .docx reader, writer and template filler.
#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace korvel::office::wordml {

inline constexpr const char* kNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr const char* kDocumentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// The element prefix the part uses ("w:" in files from Word), so that added elements match their neighbours.
std::string prefixOf(const pugi::xml_node& node);

// Run texts in order; line breaks as "\n", tabs as "\t".
std::string paragraphText(const pugi::xml_node& paragraph);
// The cell's paragraphs joined by "\n".
std::string cellText(const pugi::xml_node& cell);

// Replaces what the run says (its properties stay); "\n" becomes a line break.
void setRunText(pugi::xml_node run, std::string_view utf8, const std::string& prefix);
// One paragraph with one run holding the text, keeping the first paragraph's and first run's properties.
void setCellText(pugi::xml_node cell, std::string_view utf8, const std::string& prefix);

}  // namespace korvel::office::wordml
