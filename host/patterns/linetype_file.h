#pragma once
// Linetypes (.lin files). Each linetype is a header line "*NAME[,description]"
// and one definition line "A,dash,gap,...": the alignment letter A, then
// elements, positive for a dash, negative for a gap, 0 for a dot, or a
// complex element in brackets (a text or shape with its options), which is
// kept as its text.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/pattern_lines.h"
#include "rx/errors.h"

namespace gi {

struct LinetypeElement {
  double length = 0.0;  // dash > 0, gap < 0, dot 0
  std::wstring shape;   // the text between the brackets of a complex element; empty for a plain one
  bool isComplex() const { return !shape.empty(); }
};

struct Linetype {
  std::wstring name;
  std::wstring description;
  std::vector<LinetypeElement> elements;

  // The length of one repetition: the sum of the plain elements' lengths.
  double patternLength() const;
};

Acad::ErrorStatus parseLinetypes(std::string_view text, std::vector<Linetype>& linetypes,
                                 DefinitionError* error = nullptr);
Acad::ErrorStatus readLinetypeFile(const std::filesystem::path& path, std::vector<Linetype>& linetypes,
                                   DefinitionError* error = nullptr);

// The linetype of that name (without regard to case), or nullptr.
const Linetype* findLinetype(const std::vector<Linetype>& linetypes, std::wstring_view name);

// The first folder of the search path holding a file of that name
// ("acad.lin", compared without regard to case); empty when none does.
std::filesystem::path findLinetypeFile(std::wstring_view fileName,
                                       const std::vector<std::filesystem::path>& searchPath);

// Folders searched for linetype files asked for by name: the host's support folder.
std::vector<std::filesystem::path> linetypeSearchPath(const std::filesystem::path& installFolder);

}  // namespace gi
