#pragma once
// The registry's contents in memory and their text form in the registry file.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win/wintypes.h"

struct RegValueData {
  DWORD type = 0;
  std::vector<BYTE> bytes;
};

struct RegNode {
  std::wstring name;
  std::vector<std::pair<std::wstring, RegValueData>> values;  // in creation order
  std::vector<std::unique_ptr<RegNode>> children;             // by name, without regard to case

  RegNode* child(std::wstring_view childName) const;
  RegNode& addChild(std::wstring_view childName);
  bool removeChild(std::wstring_view childName);
  RegValueData* value(std::wstring_view valueName);
  void setValue(std::wstring_view valueName, RegValueData data);
  bool removeValue(std::wstring_view valueName);
};

// The hives in file order, with the names the file uses.
constexpr std::array<std::wstring_view, 5> kRegHiveNames = {
    L"HKEY_CLASSES_ROOT", L"HKEY_CURRENT_USER", L"HKEY_LOCAL_MACHINE", L"HKEY_USERS", L"HKEY_CURRENT_CONFIG"};

struct RegTree {
  std::array<RegNode, kRegHiveNames.size()> hives;
};

bool regNamesEqual(std::wstring_view a, std::wstring_view b);

std::string regTreeToText(const RegTree& tree);

struct RegParseResult {
  RegTree tree;
  std::string error;  // empty when the text was whole; else "line N: reason"
};
RegParseResult regTreeFromText(std::string_view text);
