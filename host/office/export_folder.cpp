#include "office/export_folder.h"

#include "office/atomic_file.h"
#include "rx/text_codec.h"
#include "ui/input_source.h"
#include "ui/message_box.h"
#include "ui/output_sink.h"
#include "win/paths.h"

namespace korvel::office {
namespace fs = std::filesystem;

std::wstring exportFileStem(std::wstring_view tableName) {
  static constexpr std::wstring_view kForbidden = L"/\\:*?\"<>|";
  std::wstring stem;
  for (wchar_t ch : tableName) {
    if (ch < 0x20 || ch == 0x7F) continue;
    stem += kForbidden.find(ch) == std::wstring_view::npos ? ch : L'_';
  }
  const size_t first = stem.find_first_not_of(L". ");
  const size_t last = stem.find_last_not_of(L". ");
  stem = first == std::wstring::npos ? std::wstring() : stem.substr(first, last - first + 1);
  return stem.empty() ? L"导出" : stem;
}

fs::path exportDocumentPath(const fs::path& installFolder, std::wstring_view tableName, std::wstring_view extension) {
  const std::wstring file = exportFileStem(tableName) + std::wstring(extension);
  return installFolder / korvelFilePath(kExportFolderName) / korvelFilePath(file);
}

std::wstring exportFailed(const fs::path& path, std::string_view reason) {
  const std::wstring file = korvelWideName(path);
  const std::wstring why = korvelNameFromBytes(reason);
  korvelInputSource().requestFailed(std::wstring(kExportFailed) + L" " + file + L": " + why);
  return std::wstring(kExportFailed) + L"\n" + file + L"\n" + why;
}

namespace {

void sayExportFailed(const fs::path& path, const std::string& error, const wchar_t* failureCaption) {
  korvelMessageBox(nullptr, exportFailed(path, error).c_str(), failureCaption, MB_OK | MB_ICONERROR);
}

}  // namespace

std::optional<fs::path> saveExportedDocument(const fs::path& installFolder, std::wstring_view tableName,
                                             std::wstring_view extension, const DocumentSaver& save,
                                             const wchar_t* failureCaption) {
  const fs::path path = exportDocumentPath(installFolder, tableName, extension);
  std::string error;
  if (save(path, &error)) {
    reportExport(path);
    return path;
  }
  sayExportFailed(path, error, failureCaption);
  return std::nullopt;
}

std::optional<fs::path> saveNewExportedDocument(const fs::path& installFolder, const ExportNames& names,
                                                std::wstring_view extension, const DocumentSaver& save,
                                                const wchar_t* failureCaption) {
  const auto candidate = [&](int n) { return exportDocumentPath(installFolder, names(n), extension); };
  std::string error;
  const std::optional<fs::path> saved = saveUnderFreeName(
      candidate, [&save](const fs::path& temporary, std::string& why) { return save(temporary, &why); }, &error);
  if (saved) {
    reportExport(*saved);
    return saved;
  }
  int firstFree = 1;
  std::error_code ec;
  while (fs::exists(candidate(firstFree), ec)) ++firstFree;
  sayExportFailed(candidate(firstFree), error, failureCaption);
  return std::nullopt;
}

std::wstring numberedExportName(std::wstring_view tableName, int n) {
  if (n == 1) return std::wstring(tableName);
  return std::wstring(tableName) + L"(" + std::to_wstring(n) + L")";
}

void reportExport(const fs::path& path) { korvelShow(L"[export] " + korvelWideName(path)); }

}  // namespace korvel::office
