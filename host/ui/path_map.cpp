#include "ui/path_map.h"

#include <filesystem>
#include <system_error>

#include "ui/cstring.h"
#include "ui/text_codec.h"

namespace fs = std::filesystem;

namespace {

// The entry of `folder` whose name equals `name` without regard to case.
std::string findInFolder(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return {};
  CString wanted(name.c_str());
  for (const auto& entry : it) {
    std::string candidate = entry.path().filename().string();
    if (wanted.CompareNoCase(CString(candidate.c_str())) == 0) return candidate;
  }
  return {};
}

}  // namespace

std::string korvelMapPath(const wchar_t* path) {
  std::wstring wide = path ? path : L"";
  for (wchar_t& c : wide) {
    if (c == L'\\') c = L'/';
  }
  std::string native = korvelToUtf8(wide);
  std::error_code ec;
  if (native.empty() || fs::exists(native, ec)) return native;

  fs::path given(native);
  fs::path resolved = given.root_path();
  bool matching = true;
  for (const auto& part : given.relative_path()) {
    std::string name = part.string();
    if (matching && !fs::exists(resolved / name, ec) && name != "." && name != "..") {
      std::string found = findInFolder(resolved, name);
      if (found.empty()) {
        matching = false;
      } else {
        name = found;
      }
    }
    resolved /= name;
  }
  return resolved.string();
}

std::wstring korvelMapPathW(const wchar_t* path) { return korvelFromUtf8(korvelMapPath(path)); }
