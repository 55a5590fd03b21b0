#include "patterns/hatch_pattern_file.h"

#include <algorithm>
#include <cwctype>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace gi {
namespace {

Acad::ErrorStatus parseFamily(const DefinitionLine& line, PatternFamily& family, DefinitionError* error) {
  const std::vector<std::wstring> fields = definitionFields(line.text);
  if (fields.size() < 5)
    return refuseDefinition(error, line.number, L"a line family needs angle, x-origin, y-origin, delta-x and delta-y");
  std::vector<double> values;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::optional<double> value = definitionNumber(fields[i]);
    if (!value)
      return refuseDefinition(error, line.number,
                              L"field " + std::to_wstring(i + 1) + L" is not a number: \"" + fields[i] + L"\"");
    values.push_back(*value);
  }
  family.angle = values[0];
  family.origin.set(values[1], values[2]);
  family.offset.set(values[3], values[4]);
  family.dashes.assign(values.begin() + 5, values.end());
  return Acad::eOk;
}

// What reading a pattern file gave, kept with the file's time and size.
struct ParsedFile {
  std::filesystem::file_time_type time;
  std::uintmax_t size = 0;
  Acad::ErrorStatus status = Acad::eOk;
  DefinitionError error;
  std::vector<HatchPattern> patterns;
};

// The file read and parsed once, and again only after its time or size
// changes (every hatch drawn or checked looks its pattern up).
std::shared_ptr<const ParsedFile> parsedFile(const std::filesystem::path& file) {
  static std::mutex guard;
  static std::map<std::filesystem::path, std::shared_ptr<const ParsedFile>> cache;
  std::error_code timeError, sizeError;
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, timeError);
  const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
  const bool known = !timeError && !sizeError;
  std::lock_guard lock(guard);
  if (auto it = cache.find(file); known && it != cache.end() && it->second->time == time && it->second->size == size)
    return it->second;
  auto parsed = std::make_shared<ParsedFile>();
  parsed->time = time;
  parsed->size = size;
  parsed->status = readHatchPatternFile(file, parsed->patterns, &parsed->error);
  if (known)
    cache[file] = parsed;
  else
    cache.erase(file);
  return parsed;
}

Acad::ErrorStatus readAndFind(const std::filesystem::path& file, std::wstring_view name, HatchPattern& pattern,
                              DefinitionError* error, bool& found) {
  const std::shared_ptr<const ParsedFile> parsed = parsedFile(file);
  if (parsed->status != Acad::eOk) {
    if (error) *error = parsed->error;
    return parsed->status;
  }
  for (const HatchPattern& candidate : parsed->patterns) {
    if (sameNameNoCase(candidate.name, name)) {
      pattern = candidate;
      found = true;
      break;
    }
  }
  return Acad::eOk;
}

std::vector<std::filesystem::path> patternFilesOf(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::wstring extension;
    for (char c : it->path().extension().string()) extension.push_back(static_cast<wchar_t>(c));
    if (sameNameNoCase(extension, L".pat") && it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Acad::ErrorStatus parseHatchPatterns(std::string_view text, std::vector<HatchPattern>& patterns,
                                     DefinitionError* error) {
  const std::vector<DefinitionLine> lines = definitionLines(text);
  std::vector<HatchPattern> result;
  for (const DefinitionLine& line : lines) {
    if (line.text.front() == L'*') {
      if (!result.empty() && result.back().families.empty())
        return refuseDefinition(error, line.number, L"pattern " + result.back().name + L" has no line families");
      HatchPattern pattern;
      if (!definitionHeader(line.text, pattern.name, pattern.description))
        return refuseDefinition(error, line.number, L"the pattern has no name");
      for (const HatchPattern& earlier : result) {
        if (sameNameNoCase(earlier.name, pattern.name))
          return refuseDefinition(error, line.number, L"pattern " + pattern.name + L" is defined twice");
      }
      result.push_back(std::move(pattern));
      continue;
    }
    if (result.empty()) return refuseDefinition(error, line.number, L"a line family before any \"*NAME\" header");
    PatternFamily family;
    if (Acad::ErrorStatus es = parseFamily(line, family, error); es != Acad::eOk) return es;
    result.back().families.push_back(std::move(family));
  }
  if (!result.empty() && result.back().families.empty()) {
    const int lastLine = lines.back().number;
    return refuseDefinition(error, lastLine, L"pattern " + result.back().name + L" has no line families");
  }
  patterns = std::move(result);
  return Acad::eOk;
}

Acad::ErrorStatus readHatchPatternFile(const std::filesystem::path& path, std::vector<HatchPattern>& patterns,
                                       DefinitionError* error) {
  return readDefinitionFile(path, error, [&](std::string_view bytes, DefinitionError* parseError) {
    return parseHatchPatterns(bytes, patterns, parseError);
  });
}

std::vector<std::filesystem::path> hatchPatternSearchPath(const std::filesystem::path& installFolder) {
  return {installFolder / "填充图案", installFolder / "Support"};
}

namespace {

Acad::ErrorStatus searchHatchPattern(std::wstring_view name, const std::vector<std::filesystem::path>& searchPath,
                                     HatchPattern& pattern, DefinitionError* error) {
  std::optional<DefinitionError> firstDamage;
  Acad::ErrorStatus damageStatus = Acad::eOk;
  for (const std::filesystem::path& folder : searchPath) {
    const std::optional<std::filesystem::path> own = findFileNoCase(folder, std::wstring(name) + L".pat");
    std::vector<std::filesystem::path> files = patternFilesOf(folder);
    if (own) {
      std::erase(files, *own);
      files.insert(files.begin(), *own);
    }
    for (const std::filesystem::path& file : files) {
      DefinitionError fileError;
      bool found = false;
      if (Acad::ErrorStatus es = readAndFind(file, name, pattern, &fileError, found); es != Acad::eOk) {
        // The file named after the pattern must hold it: its damage is the answer.
        if (own && file == *own) {
          if (error) *error = fileError;
          return es;
        }
        if (!firstDamage) firstDamage = fileError, damageStatus = es;
        continue;
      }
      if (found) return Acad::eOk;
    }
  }
  if (firstDamage) {
    if (error) *error = *firstDamage;
    return damageStatus;
  }
  if (error) *error = {{}, 0, L"no pattern file defines " + std::wstring(name)};
  return Acad::eKeyNotFound;
}

// What a search for one name in one search path answered.
struct Answer {
  Acad::ErrorStatus status = Acad::eOk;
  HatchPattern pattern;
  DefinitionError error;
};

}  // namespace

Acad::ErrorStatus findHatchPattern(std::wstring_view name, const std::vector<std::filesystem::path>& searchPath,
                                   HatchPattern& pattern, DefinitionError* error) {
  static std::mutex guard;
  static std::map<std::pair<std::string, std::wstring>, std::shared_ptr<const Answer>> answers;
  std::pair<std::string, std::wstring> key;
  for (const std::filesystem::path& folder : searchPath) key.first += folder.native() + '\n';
  for (wchar_t c : name) key.second += static_cast<wchar_t>(std::towupper(c));
  std::shared_ptr<const Answer> answer;
  {
    std::lock_guard lock(guard);
    if (auto it = answers.find(key); it != answers.end()) answer = it->second;
  }
  if (!answer) {
    auto fresh = std::make_shared<Answer>();
    fresh->status = searchHatchPattern(name, searchPath, fresh->pattern, &fresh->error);
    std::lock_guard lock(guard);
    answer = answers.try_emplace(key, std::move(fresh)).first->second;
  }
  if (answer->status == Acad::eOk) pattern = answer->pattern;
  if (error) *error = answer->error;
  return answer->status;
}

}  // namespace gi
