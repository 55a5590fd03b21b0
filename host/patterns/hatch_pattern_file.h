#pragma once
// Hatch patterns (.pat files). A file holds patterns, each a header line
// "*NAME[, description]" followed by its line families, one a line:
// "angle, x-origin, y-origin, delta-x, delta-y [, dash, ...]". Angles are in
// degrees; delta-x runs along the family's lines, delta-y across them;
// positive dashes are drawn, negative ones are gaps, 0 is a dot. The same
// syntax serves files in inches and in millimetres.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ge/point2d.h"
#include "ge/vector2d.h"
#include "patterns/pattern_lines.h"
#include "rx/errors.h"

namespace gi {

struct PatternFamily {
  double angle = 0.0;  // degrees
  AcGePoint2d origin;
  AcGeVector2d offset;         // from one line to the next, in the line's own axes
  std::vector<double> dashes;  // empty: a continuous line
};

struct HatchPattern {
  std::wstring name;
  std::wstring description;
  std::vector<PatternFamily> families;
};

// The name of the predefined solid fill, which draws no lines.
inline constexpr std::wstring_view kSolidPatternName = L"SOLID";

Acad::ErrorStatus parseHatchPatterns(std::string_view text, std::vector<HatchPattern>& patterns,
                                     DefinitionError* error = nullptr);
Acad::ErrorStatus readHatchPatternFile(const std::filesystem::path& path, std::vector<HatchPattern>& patterns,
                                       DefinitionError* error = nullptr);

// Folders searched for patterns: the install folder's pattern folder, where
// each pattern has a file of its own name, then the host's support folder.
std::vector<std::filesystem::path> hatchPatternSearchPath(const std::filesystem::path& installFolder);

// Finds a pattern by name (without regard to case). In each folder in turn it
// reads the file named after the pattern, then the folder's other .pat files
// in name order. eKeyNotFound when no file defines it; a damaged file that
// would have to be read to answer gives its error. Each name is looked up
// once in a run: later calls for it in the same folders get the same answer
// (a drawing's every hatch asks for its pattern).
Acad::ErrorStatus findHatchPattern(std::wstring_view name, const std::vector<std::filesystem::path>& searchPath,
                                   HatchPattern& pattern, DefinitionError* error = nullptr);

}  // namespace gi
