#include "office/wordml.h"

#include <vector>

#include "office/ooxml.h"

namespace korvel::office::wordml {

using ooxml::child;
using ooxml::children;
using ooxml::localName;

std::string prefixOf(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

namespace {

// Collects text from runs wherever they sit in the paragraph (hyperlinks, insertions, fields).
void collectText(const pugi::xml_node& node, std::string& text) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    const std::string_view name = localName(c);
    if (name == "t") {
      text += c.text().get();
    } else if (name == "br" || name == "cr") {
      text += '\n';
    } else if (name == "tab" && localName(c.parent()) == "r") {
      text += '\t';
    } else if (name != "pPr" && name != "rPr" && name != "del" && name != "delText" && name != "instrText") {
      collectText(c, text);
    }
  }
}

void removeAllBut(pugi::xml_node node, std::string_view keep) {
  std::vector<pugi::xml_node> doomed;
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
    if (c.type() != pugi::node_element || localName(c) != keep) doomed.push_back(c);
  for (pugi::xml_node c : doomed) node.remove_child(c);
}

}  // namespace

std::string paragraphText(const pugi::xml_node& paragraph) {
  std::string text;
  collectText(paragraph, text);
  return text;
}

std::string cellText(const pugi::xml_node& cell) {
  std::string text;
  bool first = true;
  for (pugi::xml_node p : children(cell, "p")) {
    if (!first) text += '\n';
    text += paragraphText(p);
    first = false;
  }
  return text;
}

void setRunText(pugi::xml_node run, std::string_view utf8, const std::string& prefix) {
  removeAllBut(run, "rPr");
  const std::string safe = ooxml::xmlSafe(utf8);
  std::string_view rest = safe;
  while (true) {
    const size_t newline = rest.find('\n');
    const std::string_view line = rest.substr(0, newline);
    if (!line.empty()) {
      pugi::xml_node t = run.append_child((prefix + "t").c_str());
      t.append_attribute("xml:space") = "preserve";
      t.text() = std::string(line).c_str();
    }
    if (newline == std::string_view::npos) break;
    run.append_child((prefix + "br").c_str());
    rest = rest.substr(newline + 1);
  }
}

void setCellText(pugi::xml_node cell, std::string_view utf8, const std::string& prefix) {
  pugi::xml_node paragraph = child(cell, "p");
  if (!paragraph) paragraph = cell.append_child((prefix + "p").c_str());
  for (pugi::xml_node extra : children(cell, "p"))
    if (extra != paragraph) cell.remove_child(extra);
  // The first run's properties carry the template's font for the cell.
  pugi::xml_node firstRun = paragraph.find_node([](const pugi::xml_node& n) { return localName(n) == "r"; });
  pugi::xml_document keep;
  if (firstRun && child(firstRun, "rPr")) keep.append_copy(child(firstRun, "rPr"));
  if (!keep.first_child()) {
    // Without a run, the paragraph mark's properties are the template's intended look.
    if (pugi::xml_node markProps = child(child(paragraph, "pPr"), "rPr")) keep.append_copy(markProps);
  }
  removeAllBut(paragraph, "pPr");
  pugi::xml_node run = paragraph.append_child((prefix + "r").c_str());
  if (keep.first_child()) run.append_copy(keep.first_child()).set_name((prefix + "rPr").c_str());
  setRunText(run, utf8, prefix);
}

}  // namespace korvel::office::wordml
