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

// The table name itself when <installFolder>/导出文件 has no document of that name yet, else the name with the
// first free number in brackets: "道路一览表(2)".
std::wstring freeExportName(const std::filesystem::path& installFolder, std::wstring_view tableName,
                            std::wstring_view extension);

// Prints "[export] PATH" on a line of its own: where the user finds what was exported.
void reportExport(const std::filesystem::path& path);

// What a failed export says: kExportFailed, then the file and the reason, each on a line of its own.
inline constexpr const wchar_t* kExportFailed = L"导出失败!";
std::wstring exportFailureText(const std::filesystem::path& path, std::string_view reason);

// Saves through save(path, error), whose atomic save makes the export folder when it is missing, and reports the
// saved path. A save that fails (an export folder that cannot be made among them) is said in a message box with the
// caption given (exportFailureText): the office program the document stands for is not there to say it. Returns the
// path, or nothing.
using DocumentSaver = std::function<bool(const std::filesystem::path& path, std::string* error)>;
std::optional<std::filesystem::path> saveExportedDocument(const std::filesystem::path& installFolder,
                                                          std::wstring_view tableName, std::wstring_view extension,
                                                          const DocumentSaver& save, const wchar_t* failureCaption);

}  // namespace korvel::office
