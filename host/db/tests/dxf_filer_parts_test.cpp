// How a reading filer gives an object's parts their groups: a part reads the
// groups under its marker (the first part those before any marker too); a
// part whose marker is absent reads the groups no earlier part took, but none
// under the marker of a part still to come.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "db/dxffiler.h"

namespace {

// Groups as pairs: a marker's name, or a value of group 40.
using Groups = std::vector<std::pair<const wchar_t*, double>>;

struct Read {
  std::vector<double> values;  // each part's group 40 (-1: absent)
  std::vector<bool> found;     // what subclass() said of each part

  bool operator==(const Read&) const = default;
};

Read readParts(const Groups& groups, const std::vector<const wchar_t*>& parts) {
  AcDbDxfFiler f(AcDbDxfFiler::Mode::kReading);
  for (const auto& [marker, value] : groups)
    if (marker)
      f.appendText(100, marker);
    else
      f.append(40).v[0] = value;
  f.rewind();
  Read read;
  for (const wchar_t* part : parts) {
    read.found.push_back(f.subclass(part));
    double value = -1;
    f.real(40, value, -1.0);
    read.values.push_back(value);
  }
  return read;
}

TEST(DxfFilerParts, APartWithoutItsMarkerReadsWhatNoEarlierPartTook) {
  const wchar_t *a = L"A", *b = L"B", *c = L"C";
  struct Case {
    const char* name;
    Groups groups;
    Read read;  // of parts A, B, C
  } cases[] = {
      {"every marker", {{a, 0}, {nullptr, 1}, {b, 0}, {nullptr, 2}, {c, 0}, {nullptr, 3}}, {{1, 2, 3}, {true, true, true}}},
      {"no marker at all", {{nullptr, 1}, {nullptr, 2}, {nullptr, 3}}, {{1, 2, 3}, {true, true, true}}},
      {"B's group after A's", {{a, 0}, {nullptr, 1}, {nullptr, 2}, {c, 0}, {nullptr, 3}}, {{1, 2, 3}, {true, false, true}}},
      {"B's and C's groups after A's", {{a, 0}, {nullptr, 1}, {nullptr, 2}, {nullptr, 3}}, {{1, 2, 3}, {true, false, false}}},
      {"A's group before the first marker", {{nullptr, 1}, {b, 0}, {nullptr, 2}, {c, 0}, {nullptr, 3}},
       {{1, 2, 3}, {false, true, true}}},
      {"none for B; C's groups are C's", {{a, 0}, {nullptr, 1}, {c, 0}, {nullptr, 3}, {nullptr, 4}},
       {{1, -1, 3}, {true, false, true}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(readParts(test.groups, {a, b, c}), test.read);
  }
}

}  // namespace
