#pragma once
// Documents that the desktop system left open in the office program for the user are saved instead, under the
// install folder's 导出文件, named after their table, and the path is printed.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korvel::office {

// The export folder's name inside the install folder.
inline constexpr std::wstring_view kExportFolderName = L"导出文件";

// A file name made from a table name that stays inside its folder: path separators, drive colons and the characters
// no desktop file name may hold become "_", control characters go, leading and trailing dots and blanks go;
// an empty result is "导出".
std::wstring exportFileStem(std::wstring_view tableName);

// <installFolder>/导出文件/<stem><extension> (extension with its dot).
std::filesystem::path exportDocumentPath(const std::filesystem::path& installFolder, std::wstring_view tableName,
                                         std::wstring_view extension);

// The n-th name (from 1) a table's export takes when the names before it are taken: the table name itself, then
// the name with the number in brackets: "道路一览表(2)".
std::wstring numberedExportName(std::wstring_view tableName, int n);

// Prints "[export] PATH" on a line of its own: where the user finds what was exported.
void reportExport(const std::filesystem::path& path);

// An export that could not be saved: returns what the box that says it shows (kExportFailed, then the file and the
// reason, each on a line of its own), and tells the input source (requestFailed), so that a script's run ends there
// with status 1, as a failed save of the drawing ends it: a batch export does not report success.
inline constexpr const wchar_t* kExportFailed = L"导出失败!";
std::wstring exportFailed(const std::filesystem::path& path, std::string_view reason);

// Saves through save(path, error), whose atomic save makes the export folder when it is missing, and reports the
// saved path. A save that fails (an export folder that cannot be made among them) is said in a message box with the
// caption given (exportFailed): the office program the document stands for is not there to say it. Returns the
// path, or nothing.
using DocumentSaver = std::function<bool(const std::filesystem::path& path, std::string* error)>;
std::optional<std::filesystem::path> saveExportedDocument(const std::filesystem::path& installFolder,
                                                          std::wstring_view tableName, std::wstring_view extension,
                                                          const DocumentSaver& save, const wchar_t* failureCaption);

// As saveExportedDocument, for a document that never replaces an earlier export: it is saved under the first of the
// names names(1), names(2), … that no document of the export folder has, the name being taken by the creation of
// the document's file, so that exports made at once, by several programs, each get a file of their own. A failure
// names the first of the names that no document has.
using ExportNames = std::function<std::wstring(int n)>;
std::optional<std::filesystem::path> saveNewExportedDocument(const std::filesystem::path& installFolder,
                                                             const ExportNames& names, std::wstring_view extension,
                                                             const DocumentSaver& save,
                                                             const wchar_t* failureCaption);

}  // namespace korvel::office
