#include "win/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cwctype>
#include <vector>

#include "rx/text_codec.h"
#include "win/folder_index.h"

namespace {

// Links followed before a name is given up, as the kernel's own limit.
constexpr int kMaxLinkHops = 40;

bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

char foldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool endsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

std::vector<std::string> splitFolders(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != '/') continue;
    parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

}  // namespace

std::filesystem::path korvelFilePath(std::wstring_view name) { return std::filesystem::path(korvelNameToBytes(name)); }

std::wstring korvelWideName(const std::filesystem::path& path) { return korvelNameFromBytes(path.native()); }

bool korvelSameFileName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldAscii(x) == foldAscii(y); });
}

std::optional<std::string> korvelFileBehindLinks(const std::string& path) {
  std::filesystem::path file(path);
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(file, ec);
    if (ec) return file.string();
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return std::nullopt;
}

std::string korvelResolvedPath(const std::string& file) {
  const std::string behind = korvelFileBehindLinks(file).value_or(file);
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::weakly_canonical(std::filesystem::absolute(behind, ec), ec);
  return ec ? file : path.string();
}

bool korvelLeadToOneFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  if (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0)
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  return korvelResolvedPath(a) == korvelResolvedPath(b);
}

std::wstring korvelForwardSlashes(std::wstring_view path) {
  std::wstring out(path);
  std::replace(out.begin(), out.end(), L'\\', L'/');
  return out;
}

std::wstring korvelMapFileKind(std::wstring_view path) {
  std::wstring out(path);
  if (endsWithNoCase(out, L".dwg")) return out.replace(out.size() - 4, 4, L".dxf");
  if (endsWithNoCase(out, L".mdb")) return out.replace(out.size() - 4, 4, L".db");
  return out;
}

std::string korvelFindWithoutCase(const std::string& path) {
  if (path.empty() || exists(path)) return path;
  const auto parts = splitFolders(path);
  std::string found;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    const std::string folder = found;
    if (i > 0) found += '/';
    if (part.empty() || part == "." || part == ".." || exists(found + part)) {
      found += part;
      continue;
    }
    const std::string match = korvel_win::findInFolder(i == 0 ? std::string() : (folder.empty() ? "/" : folder), part);
    if (match.empty()) {
      for (std::size_t k = i; k < parts.size(); ++k) found += (k > i ? "/" : "") + parts[k];
      return found;
    }
    found += match;
  }
  return found;
}

std::string korvelHostPath(std::wstring_view path) { return korvelHostFilePath(korvelMapFileKind(path)); }

std::string korvelHostFilePath(std::wstring_view path) {
  return korvelFindWithoutCase(korvelFilePath(korvelForwardSlashes(path)).native());
}

bool korvelNameStaysInside(std::wstring_view name) {
  if (name.empty() || korvelIsFolderSeparator(name.front()) || name.find(L':') != std::wstring_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of(L"/\\", start);
    if (end == std::wstring_view::npos) end = name.size();
    const std::wstring_view part = name.substr(start, end - start);
    if (part == L"." || part == L"..") return false;
    start = end + 1;
  }
  return true;
}
