#include "win/regtree.h"

#include <algorithm>
#include <cstring>

#include "win/recordtext.h"

namespace {

constexpr std::string_view kHeader = "KORVEL-REGISTRY 1";

wchar_t fold(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

bool foldedLess(std::wstring_view a, std::wstring_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return fold(x) < fold(y); });
}

// --- writing -------------------------------------------------------------

std::string hexBytes(const std::vector<BYTE>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (BYTE b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out.empty() ? "\"\"" : out;
}

std::vector<std::wstring_view> unitsOf(const std::vector<BYTE>& bytes, std::vector<wchar_t>& units) {
  units.resize(bytes.size() / sizeof(wchar_t));
  if (!units.empty()) std::memcpy(units.data(), bytes.data(), units.size() * sizeof(wchar_t));
  std::vector<std::wstring_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i] != 0) continue;
    parts.emplace_back(units.data() + start, i - start);
    start = i + 1;
  }
  return parts;
}

// A string value whose bytes are one text and its terminator.
bool plainString(const RegValueData& v, std::vector<wchar_t>& units, std::wstring_view& text) {
  if (v.bytes.empty() || v.bytes.size() % sizeof(wchar_t) != 0) return false;
  const auto parts = unitsOf(v.bytes, units);
  if (parts.size() != 1 || units.back() != 0) return false;
  text = parts.front();
  return true;
}

// A multi-string value: non-empty texts, each terminated, and a final terminator.
bool plainMultiString(const RegValueData& v, std::vector<wchar_t>& units, std::vector<std::wstring_view>& texts) {
  if (v.bytes.empty() || v.bytes.size() % sizeof(wchar_t) != 0) return false;
  texts = unitsOf(v.bytes, units);
  if (units.back() != 0 || texts.empty() || !texts.back().empty()) return false;
  texts.pop_back();
  return std::none_of(texts.begin(), texts.end(), [](std::wstring_view t) { return t.empty(); });
}

template <typename T>
bool fixedSize(const RegValueData& v, T& out) {
  if (v.bytes.size() != sizeof(T)) return false;
  std::memcpy(&out, v.bytes.data(), sizeof(T));
  return true;
}

std::string valueText(const RegValueData& v) {
  std::vector<wchar_t> units;
  std::wstring_view text;
  std::vector<std::wstring_view> texts;
  DWORD dword = 0;
  ULONGLONG qword = 0;
  if ((v.type == 1 || v.type == 2) && plainString(v, units, text))
    return (v.type == 1 ? "sz " : "expand_sz ") + korvelQuoteText(text);
  if (v.type == 7 && plainMultiString(v, units, texts)) {
    std::string out = "multi_sz";
    for (std::wstring_view t : texts) out += " " + korvelQuoteText(t);
    return out;
  }
  if (v.type == 4 && fixedSize(v, dword)) return "dword " + std::to_string(dword);
  if (v.type == 11 && fixedSize(v, qword)) return "qword " + std::to_string(qword);
  if (v.type == 3) return "binary " + hexBytes(v.bytes);
  return "raw " + std::to_string(v.type) + " " + hexBytes(v.bytes);
}

void writeNode(const RegNode& node, std::vector<std::wstring_view>& path, std::string& out) {
  out += "key";
  for (std::wstring_view part : path) out += " " + korvelQuoteText(part);
  out += '\n';
  for (const auto& [name, data] : node.values) out += "value " + korvelQuoteText(name) + " " + valueText(data) + "\n";
  for (const auto& child : node.children) {
    path.push_back(child->name);
    writeNode(*child, path, out);
    path.pop_back();
  }
}

// --- reading -------------------------------------------------------------

std::vector<BYTE> unitBytes(const std::wstring& units) {
  std::vector<BYTE> bytes(units.size() * sizeof(wchar_t));
  if (!bytes.empty()) std::memcpy(bytes.data(), units.data(), bytes.size());
  return bytes;
}

template <typename T>
bool parseNumber(const std::wstring& text, T& out) {
  if (text.empty()) return false;
  T v = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
    const T digit = static_cast<T>(c - L'0');
    if (v > (static_cast<T>(-1) - digit) / 10) return false;
    v = v * 10 + digit;
  }
  out = v;
  return true;
}

bool parseHex(const std::wstring& text, std::vector<BYTE>& out) {
  if (text.size() % 2 != 0) return false;
  auto nibble = [](wchar_t c) -> int {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
  };
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<BYTE>(hi * 16 + lo));
  }
  return true;
}

template <typename T>
std::vector<BYTE> numberBytes(T v) {
  std::vector<BYTE> bytes(sizeof(T));
  std::memcpy(bytes.data(), &v, sizeof(T));
  return bytes;
}

// Fills data from the tokens after "value NAME"; false when they do not fit.
bool parseValue(const std::vector<std::wstring>& t, RegValueData& data) {
  const std::wstring& kind = t[2];
  const std::size_t n = t.size();
  if ((kind == L"sz" || kind == L"expand_sz") && n == 4) {
    data.type = kind == L"sz" ? 1 : 2;
    data.bytes = unitBytes(t[3] + L'\0');
    return t[3].find(L'\0') == std::wstring::npos;
  }
  if (kind == L"multi_sz") {
    std::wstring units;
    for (std::size_t i = 3; i < n; ++i) {
      if (t[i].empty() || t[i].find(L'\0') != std::wstring::npos) return false;
      units += t[i] + L'\0';
    }
    data.type = 7;
    data.bytes = unitBytes(units + L'\0');
    return true;
  }
  DWORD dword = 0;
  ULONGLONG qword = 0;
  if (kind == L"dword" && n == 4 && parseNumber(t[3], dword)) {
    data.type = 4;
    data.bytes = numberBytes(dword);
    return true;
  }
  if (kind == L"qword" && n == 4 && parseNumber(t[3], qword)) {
    data.type = 11;
    data.bytes = numberBytes(qword);
    return true;
  }
  if (kind == L"binary" && n == 4) {
    data.type = 3;
    return parseHex(t[3], data.bytes);
  }
  if (kind == L"raw" && n == 5) return parseNumber(t[3], data.type) && parseHex(t[4], data.bytes);
  return false;
}

RegNode* keyFromRecord(RegTree& tree, const std::vector<std::wstring>& t) {
  if (t.size() < 2) return nullptr;
  const auto hive = std::find(kRegHiveNames.begin(), kRegHiveNames.end(), t[1]);
  if (hive == kRegHiveNames.end()) return nullptr;
  RegNode* node = &tree.hives[static_cast<std::size_t>(hive - kRegHiveNames.begin())];
  for (std::size_t i = 2; i < t.size(); ++i) {
    if (t[i].empty() || t[i].find(L'\\') != std::wstring::npos) return nullptr;
    node = &node->addChild(t[i]);
  }
  return node;
}

}  // namespace

bool regNamesEqual(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return fold(x) == fold(y); });
}

RegNode* RegNode::child(std::wstring_view childName) const {
  for (const auto& c : children)
    if (regNamesEqual(c->name, childName)) return c.get();
  return nullptr;
}

RegNode& RegNode::addChild(std::wstring_view childName) {
  if (RegNode* existing = child(childName)) return *existing;
  auto node = std::make_unique<RegNode>();
  node->name = childName;
  const auto at = std::upper_bound(children.begin(), children.end(), childName,
                                   [](std::wstring_view n, const auto& c) { return foldedLess(n, c->name); });
  return **children.insert(at, std::move(node));
}

bool RegNode::removeChild(std::wstring_view childName) {
  const auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return regNamesEqual(c->name, childName); });
  if (it == children.end()) return false;
  children.erase(it);
  return true;
}

RegValueData* RegNode::value(std::wstring_view valueName) {
  for (auto& [name, data] : values)
    if (regNamesEqual(name, valueName)) return &data;
  return nullptr;
}

void RegNode::setValue(std::wstring_view valueName, RegValueData data) {
  if (RegValueData* existing = value(valueName))
    *existing = std::move(data);
  else
    values.emplace_back(std::wstring(valueName), std::move(data));
}

bool RegNode::removeValue(std::wstring_view valueName) {
  const auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return regNamesEqual(v.first, valueName); });
  if (it == values.end()) return false;
  values.erase(it);
  return true;
}

std::string regTreeToText(const RegTree& tree) {
  std::string out(kHeader);
  out += '\n';
  std::vector<std::wstring_view> path;
  for (std::size_t i = 0; i < tree.hives.size(); ++i) {
    const RegNode& hive = tree.hives[i];
    if (hive.values.empty() && hive.children.empty()) continue;
    path.assign(1, kRegHiveNames[i]);
    writeNode(hive, path, out);
  }
  return out;
}

RegParseResult regTreeFromText(std::string_view text) {
  RegParseResult result;
  auto fail = [&](std::size_t line, const std::string& reason) {
    result.tree = RegTree{};
    result.error = "line " + std::to_string(line) + ": " + reason;
    return std::move(result);
  };
  RegNode* current = nullptr;
  std::size_t lineNo = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (lineNo == 1) {
      if (line != kHeader) return fail(lineNo, "not a registry file (no \"" + std::string(kHeader) + "\" header)");
      continue;
    }
    const auto tokens = korvelSplitRecord(line);
    if (!tokens) return fail(lineNo, "malformed text");
    if (tokens->empty()) continue;
    const std::wstring& kind = tokens->front();
    if (kind == L"key") {
      current = keyFromRecord(result.tree, *tokens);
      if (!current) return fail(lineNo, "malformed key");
    } else if (kind == L"value") {
      RegValueData data;
      if (!current) return fail(lineNo, "value outside a key");
      if (tokens->size() < 3 || !parseValue(*tokens, data)) return fail(lineNo, "malformed value");
      current->setValue((*tokens)[1], std::move(data));
    } else {
      return fail(lineNo, "unknown record");
    }
  }
  if (lineNo == 0) return fail(1, "empty file");
  return result;
}
