#include "win/shelllink.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include "rx/text_codec.h"
#include "win/atomicfile.h"
#include "win/paths.h"
#include "win/recordtext.h"
#include "win/winerror.h"

namespace {

constexpr std::string_view kHeader = "KORVEL-LINK 1";

std::string field(const char* name, const std::wstring& value) { return std::string(name) + " " + korvelQuoteText(value) + "\n"; }

// Applies one record line to the link; false when the record is not one of ours.
bool applyRecord(const std::vector<std::wstring>& r, ShellLink& link) {
  if (r.size() == 2 && r[0] == L"target") link.target = r[1];
  else if (r.size() == 2 && r[0] == L"arguments") link.arguments = r[1];
  else if (r.size() == 2 && r[0] == L"directory") link.workingDirectory = r[1];
  else if (r.size() == 2 && r[0] == L"description") link.description = r[1];
  else if (r.size() == 3 && r[0] == L"icon") {
    link.iconPath = r[1];
    try {
      link.iconIndex = std::stoi(korvelToUtf8(r[2]));
    } catch (const std::exception&) {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool korvelSaveShellLink(const std::wstring& linkPath, const ShellLink& link) {
  std::string text(kHeader);
  text += "\n";
  text += field("target", link.target);
  text += field("arguments", link.arguments);
  text += field("directory", link.workingDirectory);
  text += "icon " + korvelQuoteText(link.iconPath) + " " + std::to_string(link.iconIndex) + "\n";
  text += field("description", link.description);
  if (!korvelWriteFileAtomically(korvelHostPath(linkPath), text).empty()) return korvelFailWithErrno();
  return true;
}

std::optional<ShellLink> korvelLoadShellLink(const std::wstring& linkPath) {
  std::ifstream in(korvelHostPath(linkPath), std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line) || line != kHeader) return std::nullopt;
  ShellLink link;
  while (std::getline(in, line)) {
    const auto record = korvelSplitRecord(line);
    if (!record) return std::nullopt;
    if (!record->empty() && !applyRecord(*record, link)) return std::nullopt;
  }
  return link;
}
