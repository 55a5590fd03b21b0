#include "ed/recovery_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "db/database.h"
#include "ed/command_support.h"
#include "ed/docman.h"
#include "ed/file_commands.h"
#include "rx/text_codec.h"
#include "win/paths.h"
#include "win/registry.h"

namespace korvel {
namespace {

constexpr std::string_view kMark = ".recovered";
constexpr std::string_view kExtension = ".dxf";

// The folder a drawing's recovery files lie in, and the name they begin with.
struct Place {
  std::filesystem::path folder;
  std::string stem;
};

Place placeOf(const AcApDocument& doc) {
  std::error_code ec;
  if (!*doc.fileName()) {
    const std::filesystem::path registry = std::filesystem::absolute(korvelRegistryPath(), ec);
    return {registry.parent_path(), korvelFilePath(doc.docTitle()).stem().string()};
  }
  const std::filesystem::path drawing = std::filesystem::absolute(korvelHostPath(doc.fileName()), ec);
  return {drawing.parent_path(), drawing.stem().string()};
}

// NAME.recovered.dxf, then NAME.recovered-2.dxf and on.
std::string recoveryName(const std::string& stem, int number) {
  std::string name = stem + std::string(kMark);
  if (number > 1) name += "-" + std::to_string(number);
  return name + std::string(kExtension);
}

// The number of a recovery file's name (1 for the first, unnumbered), or none
// when it names no recovery file of the drawing.
std::optional<int> recoveryNumber(const std::string& name, const std::string& stem) {
  const std::string start = stem + std::string(kMark);
  if (name.size() < start.size() + kExtension.size() || name.compare(0, start.size(), start) != 0 ||
      name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
    return std::nullopt;
  const std::string number = name.substr(start.size(), name.size() - start.size() - kExtension.size());
  if (number.empty()) return 1;
  if (number.size() < 2 || number.size() > 9 || number[0] != '-' ||
      !std::all_of(number.begin() + 1, number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(number.substr(1));
}

}  // namespace

RecoveryWrite writeRecoveryFile() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc || !doc->database() || !drawingHasUnsavedChanges()) return {};
  const Place place = placeOf(*doc);
  std::error_code ec;
  std::filesystem::create_directories(place.folder, ec);
  for (int number = 1;; ++number) {
    const std::filesystem::path file = place.folder / recoveryName(place.stem, number);
    // The name is taken before the save, so that sessions ending at once
    // never write the same file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {L"", korvelWideName(file) + L": " + korvelFromUtf8(std::strerror(errno))};
    ::close(fd);
    const std::wstring name = korvelWideName(file);
    if (doc->database()->saveAs(name.c_str()) == Acad::eOk) return {name, L""};
    std::filesystem::remove(file, ec);
    return {L"", name + L": " + doc->database()->lastFileError()};
  }
}

std::vector<std::wstring> recoveryFiles() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc) return {};
  const Place place = placeOf(*doc);
  std::vector<std::pair<int, std::wstring>> numbered;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(place.folder, ec))
    if (auto number = recoveryNumber(entry.path().filename().string(), place.stem))
      numbered.emplace_back(*number, korvelWideName(entry.path()));
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::wstring> files;
  for (auto& [number, file] : numbered) files.push_back(std::move(file));
  return files;
}

void tellOfRecoveryFiles() {
  const std::vector<std::wstring> files = recoveryFiles();
  if (files.empty()) return;
  std::wstring text = L"\n图形 " + std::wstring(acDocManager->curDocument()->docTitle()) +
                      L" 有恢复文件(会话被中断时未保存的改动):";
  for (const std::wstring& file : files) text += L"\n  " + file;
  commandMessage(text + L"\n用 OPEN 打开即可查看；不再需要时请删除。");
}

}  // namespace korvel
