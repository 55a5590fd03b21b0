#include "ed/recovery_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "db/database.h"
#include "ed/command_support.h"
#include "ed/docman.h"
#include "ed/file_commands.h"
#include "rx/text_codec.h"
#include "win/atomicfile.h"
#include "win/paths.h"
#include "win/registry.h"

namespace korvel {
namespace {

constexpr std::string_view kMark = ".recovered";
constexpr std::string_view kExtension = ".dxf";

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

// The folder a drawing's recovery files lie in, and the name they begin with.
struct Place {
  std::filesystem::path folder;
  std::string stem;
};

std::filesystem::path registryFolder() {
  std::error_code ec;
  return std::filesystem::absolute(korvelRegistryPath(), ec).parent_path();
}

Place placeOf(const AcApDocument& doc) {
  std::error_code ec;
  if (!*doc.fileName()) return {registryFolder(), korvelFilePath(doc.docTitle()).stem().string()};
  const std::filesystem::path drawing = std::filesystem::absolute(korvelHostPath(doc.fileName()), ec);
  return {drawing.parent_path(), drawing.stem().string()};
}

// FNV-1a: the same number for the same bytes in every run.
std::uint64_t stableHash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

// Where a name of `length` bytes cut from `name` ends so that it holds no
// part of a UTF-8 character: before the character the cut would split, found
// within the three bytes that may follow a character's first. A name that is
// not UTF-8 there is cut where asked, so that it keeps as much of itself.
size_t cutOutsideCharacters(std::string_view name, size_t length) {
  if (length >= name.size()) return name.size();
  const auto follows = [&](size_t at) { return (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80; };
  size_t back = 0;
  while (back < 3 && back < length && follows(length - back)) ++back;
  const bool splitsACharacter = back > 0 && (static_cast<unsigned char>(name[length - back]) & 0xC0) == 0xC0;
  return splitsACharacter ? length - back : length;
}

// The place of a named drawing's recovery files when its own folder cannot
// take them (a folder the user may not write, a name too long for the
// recovery mark): a folder beside the registry, shared by the drawings of
// every folder, so the name holds the drawing's name cut short enough that
// any recovery name fits the system's 255 bytes (never within a UTF-8
// character), and a number of its folder and whole name.
Place recoveryFolderPlace(const Place& beside) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::weakly_canonical(beside.folder, ec);
  if (ec) folder = beside.folder;
  const unsigned long long number = stableHash((folder / beside.stem).string());
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", number);
  // "-" and the number, the mark with the largest number, the extension.
  constexpr size_t kAdded =
      1 + (sizeof hash - 1) + kMark.size() + std::string_view("-99999999").size() + kExtension.size();
  constexpr size_t kNameMax = 255;
  const size_t length = cutOutsideCharacters(beside.stem, kNameMax - kAdded);
  return {registryFolder() / "korvelcad_recovery", beside.stem.substr(0, length) + "-" + hash};
}

// The places a drawing's recovery files are looked for, its own folder's first.
std::vector<Place> placesOf(const AcApDocument& doc) {
  const Place beside = placeOf(doc);
  if (!*doc.fileName()) return {beside};
  return {beside, recoveryFolderPlace(beside)};
}

// Writes the drawing to a new recovery file of the place.
RecoveryWrite writeIn(const Place& place, AcDbDatabase& drawing) {
  std::error_code ec;
  std::filesystem::create_directories(place.folder, ec);
  // The name is taken before the save, so that sessions ending at once
  // never write the same file.
  std::string file;
  const bool made = korvelCreateFreeName(
      [&place](int number) { return (place.folder / recoveryName(place.stem, number)).native(); }, file);
  if (!made) return {L"", korvelWideName(file) + L": " + korvelFromUtf8(std::strerror(errno)), L""};
  const std::wstring name = korvelWideName(file);
  if (drawing.saveAs(name.c_str(), false) == Acad::eOk) return {name, L"", L""};
  std::filesystem::remove(file, ec);
  return {L"", name + L": " + drawing.lastFileError(), L""};
}

}  // namespace

RecoveryWrite writeRecoveryFile() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc || !doc->database() || !drawingHasUnsavedChanges()) return {};
  const std::vector<Place> places = placesOf(*doc);
  RecoveryWrite beside = writeIn(places.front(), *doc->database());
  if (beside.error.empty() || places.size() == 1) return beside;
  RecoveryWrite elsewhere = writeIn(places.back(), *doc->database());
  if (!elsewhere.error.empty()) elsewhere.error = beside.error + L"; " + elsewhere.error;
  elsewhere.notBeside = beside.error;
  return elsewhere;
}

std::vector<std::wstring> recoveryFiles() {
  AcApDocument* doc = acDocManager->curDocument();
  if (!doc) return {};
  std::vector<std::wstring> files;
  for (const Place& place : placesOf(*doc)) {
    std::vector<std::pair<int, std::wstring>> numbered;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(place.folder, ec))
      if (auto number = recoveryNumber(entry.path().filename().string(), place.stem))
        numbered.emplace_back(*number, korvelWideName(entry.path()));
    std::sort(numbered.begin(), numbered.end());
    for (auto& [number, file] : numbered) files.push_back(std::move(file));
  }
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
