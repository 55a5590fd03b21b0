#pragma once
// The zip container of .xlsx and .docx files, held in memory: named parts in their stored order.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel::office {

class ZipPackage {
 public:
  // Loads every part; false (and why) for a missing file, a damaged archive or an oversized part.
  bool open(const std::filesystem::path& path, std::string* error = nullptr);
  // Writes every part into a new archive, atomically.
  bool save(const std::filesystem::path& path, std::string* error = nullptr) const;

  const std::string* find(std::string_view name) const;
  // Replaces the part of that name, or adds it at the end.
  void put(std::string_view name, std::string bytes);

 private:
  std::vector<std::pair<std::string, std::string>> parts_;
};

}  // namespace korvel::office
