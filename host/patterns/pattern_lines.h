#pragma once
// Reading of the line-oriented definition files of hatch patterns (.pat) and
// linetypes (.lin): text in UTF-8 or GBK, one definition per line, ";" comments,
// comma-separated fields, names compared without regard to case.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rx/errors.h"

namespace gi {

// Where and why a definition file was refused; line 0 means the whole file.
struct DefinitionError {
  std::filesystem::path file;
  int line = 0;
  std::wstring message;
};

struct DefinitionLine {
  int number = 0;     // 1-based line number in the file
  std::wstring text;  // comment removed, trimmed; never empty
};

// Records the line and the reason in error (when given); eInvalidInput.
Acad::ErrorStatus refuseDefinition(DefinitionError* error, int line, std::wstring message);

// Splits a header line "*NAME[,description]"; false when the name is empty.
bool definitionHeader(std::wstring_view line, std::wstring& name, std::wstring& description);

// Reads the file and parses its bytes with parse(bytes, error); the error
// names the file. eFileNotFound when it cannot be read.
template <typename Parse>
Acad::ErrorStatus readDefinitionFile(const std::filesystem::path& path, DefinitionError* error, Parse parse);

// The lines that carry definitions, from UTF-8 text or, when the bytes are
// not UTF-8, from GBK text.
std::vector<DefinitionLine> definitionLines(std::string_view bytes);

// Fields separated by commas, each trimmed; commas inside [ ] do not split.
std::vector<std::wstring> definitionFields(std::wstring_view text);

// A decimal number filling the whole field (sign, fraction, exponent).
std::optional<double> definitionNumber(std::wstring_view field);

std::wstring trimmedText(std::wstring_view text);
bool sameNameNoCase(std::wstring_view a, std::wstring_view b);

// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> readDefinitionFile(const std::filesystem::path& path);

// The file of that name in the folder: the exact name, else the one whose
// name differs only in case.
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder, std::wstring_view fileName);

template <typename Parse>
Acad::ErrorStatus readDefinitionFile(const std::filesystem::path& path, DefinitionError* error, Parse parse) {
  if (error) error->file = path;
  const std::optional<std::string> bytes = readDefinitionFile(path);
  if (!bytes) {
    if (error) error->message = L"the file cannot be read";
    return Acad::eFileNotFound;
  }
  return parse(*bytes, error);
}

}  // namespace gi
