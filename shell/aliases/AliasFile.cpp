#include "shell/aliases/AliasFile.h"

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "rx/text_codec.h"
#include "win/atomicfile.h"
#include "win/paths.h"

namespace {

std::wstring StartLine(const CString& module) { return L";开始" + module.str(); }
std::wstring EndLine(const CString& module) { return L";结束" + module.str(); }

// The offset of the first whole line equal to `line` at or after `from` (a line ends with LF, CR LF, or the text's
// end); npos when there is none. `next` is set to the offset after the line's end.
size_t FindLine(const std::wstring& text, const std::wstring& line, size_t from, size_t& next) {
  for (size_t at = from; at < text.size();) {
    size_t end = text.find(L'\n', at);
    const size_t stop = end == std::wstring::npos ? text.size() : end;
    const size_t length = stop > at && text[stop - 1] == L'\r' ? stop - 1 - at : stop - at;
    next = end == std::wstring::npos ? text.size() : end + 1;
    if (text.compare(at, length, line) == 0 && length == line.size()) return at;
    at = next;
  }
  return std::wstring::npos;
}

// The offset of the next line that starts any module's section, at or after `from`; the text's end when none.
size_t NextSectionStart(const std::wstring& text, size_t from) {
  for (size_t at = from; at < text.size();) {
    if (text.compare(at, 3, L";开始") == 0) return at;
    const size_t end = text.find(L'\n', at);
    if (end == std::wstring::npos) break;
    at = end + 1;
  }
  return text.size();
}

}  // namespace

CString AliasFilePath(const CString& installFolder) { return installFolder + L"Arx\\acad.pgp"; }

CString BuildAliasSection(const CString& module, const CStringArray& aliases, const CStringArray& commands) {
  CString section;
  section.Format(L";开始%s\r\n", module.GetString());
  for (INT_PTR i = 0; i < aliases.GetSize(); ++i) {
    CString alias = aliases[i];
    alias.Trim();
    if (alias.IsEmpty()) continue;
    CString line;
    line.Format(L"%s,        *%s\r\n", alias.GetString(), i < commands.GetSize() ? commands[i].GetString() : L"");
    section += line;
  }
  CString end;
  end.Format(L";结束%s\r\n", module.GetString());
  return section + end;
}

CString PutAliasSection(const CString& text, const CString& module, const CString& section) {
  const std::wstring& whole = text.str();
  size_t afterStart = 0;
  const size_t start = FindLine(whole, StartLine(module), 0, afterStart);
  if (start == std::wstring::npos) return text + section;
  size_t afterEnd = 0;
  const size_t end = FindLine(whole, EndLine(module), afterStart, afterEnd);
  // A section that lost its end line ends where the next one begins, so that no other section goes with it.
  const size_t rest = end != std::wstring::npos ? afterEnd : NextSectionStart(whole, afterStart);
  return CString((whole.substr(0, start) + section.str() + whole.substr(rest)).c_str());
}

bool IsWellFormedAlias(const CString& alias) {
  if (alias.IsEmpty()) return false;
  for (const wchar_t c : alias.str()) {
    if (c == L',' || c == L';' || c == L'*') return false;
    // Control characters and blanks, the full-width blank too.
    const bool printable = c < 0x80 ? std::iswgraph(static_cast<wint_t>(c)) != 0 : c >= 0xA0 && c != 0x3000;
    if (!printable) return false;
  }
  return true;
}

bool ReadAliasFile(const CString& path, CString& text) {
  text.Empty();
  const std::string file = korvelHostPath(path.str());
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return !error;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  text = CString(korvelFromGbk(bytes).c_str());
  return true;
}

bool WriteAliasFile(const CString& path, const CString& text) {
  return korvelWriteFileAtomically(korvelHostPath(path.str()), korvelToGbk(text.str())).empty();
}
