/*
 * Prefers the chosen file as it stands; only a missing ".doc" or ".xls" leads to a second lookup,
 * under its name plus "x".
 */
#include "tools/frame/office_file_path.h"

#include <system_error>

#include "win/paths.h"

std::filesystem::path OfficeFilePath(const CString& chosen) {
  const std::filesystem::path path = korvelHostPath(chosen.GetString());
  std::error_code error;
  if (std::filesystem::exists(path, error)) return path;
  const std::string ext = path.extension().string();
  if (!korvelSameFileName(ext, ".doc") && !korvelSameFileName(ext, ".xls")) return path;
  return korvelFindWithoutCase(path.string() + "x");
}
