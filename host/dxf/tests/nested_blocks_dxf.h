#pragma once
// Drawing files of blocks nested in blocks, written as DXF text for tests
// (drawings of other programs, or damaged ones, hold blocks that contain
// themselves, which no database call makes), and the reading of them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "db/blocktable.h"
#include "db/database.h"
#include "dxf/dxfreader.h"
#include "ui/output_sink.h"

namespace nested_dxf {

inline std::string pairs(std::initializer_list<std::pair<int, std::string>> groups) {
  std::string text;
  for (const auto& [code, value] : groups) text += std::to_string(code) + "\n" + value + "\n";
  return text;
}

inline std::string line(double x0, double y0, double x1, double y1) {
  return pairs({{0, "LINE"}, {8, "0"}, {10, std::to_string(x0)}, {20, std::to_string(y0)}, {30, "0"},
                {11, std::to_string(x1)}, {21, std::to_string(y1)}, {31, "0"}});
}

inline std::string insert(const std::string& block, double x, double y, double scale = 1.0) {
  return pairs({{0, "INSERT"}, {8, "0"}, {2, block}, {10, std::to_string(x)}, {20, std::to_string(y)}, {30, "0"},
                {41, std::to_string(scale)}, {42, std::to_string(scale)}, {43, std::to_string(scale)}});
}

inline std::string block(const std::string& name, const std::string& entities) {
  return pairs({{0, "BLOCK"}, {2, name}, {70, "0"}, {10, "0"}, {20, "0"}, {30, "0"}}) + entities + pairs({{0, "ENDBLK"}});
}

inline std::string drawing(const std::string& blocks, const std::string& entities) {
  return pairs({{0, "SECTION"}, {2, "BLOCKS"}}) + blocks + pairs({{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}}) +
         entities + pairs({{0, "ENDSEC"}, {0, "EOF"}});
}

// A block holding itself, and two blocks holding each other (the second
// scaled by 2 in the first, the first at 10 in the second), each inserted
// from model space at the origin, beside a line of model space's own: each
// shows its own line and the lines of the blocks it holds down to the
// reference that leads back to a block the walk is in.
struct LoopCase {
  const char* name;
  std::string blocks;
  const char* inserted;  // from model space
  const char* named;     // by the line the reading prints
  double hiX, hiY;       // the top corner of the reference's extents; the lower one is the origin
  int lines;             // drawn by the reference
  std::string text() const { return drawing(blocks, insert(inserted, 0, 0) + line(-1, -1, -1, -2)); }
};

inline const std::vector<LoopCase>& loopCases() {
  static const std::vector<LoopCase> cases{
      {"a block holding itself", block("SELF", line(0, 0, 1, 1) + insert("SELF", 1, 0)), "SELF", "SELF", 1, 1, 1},
      {"two blocks holding each other",
       block("P", line(0, 0, 1, 1) + insert("Q", 5, 0, 2)) + block("Q", line(0, 0, 0, 3) + insert("P", 10, 0)), "P",
       "P", 5, 6, 2},
  };
  return cases;
}

// Blocks B0 ... B<depth - 1>, each inserting the next at (1, 0), the last
// holding a line from (0, 0) to (1, 1); model space inserts B0 at the origin.
inline std::string deepDrawing(int depth) {
  std::string blocks;
  for (int k = 0; k < depth; ++k)
    blocks += block("B" + std::to_string(k), k + 1 < depth ? insert("B" + std::to_string(k + 1), 1, 0) : line(0, 0, 1, 1));
  return drawing(blocks, insert("B0", 0, 0));
}

// The drawing read, and what reading it printed.
inline std::unique_ptr<AcDbDatabase> read(const std::string& text, std::wstring* printed = nullptr) {
  auto db = std::make_unique<AcDbDatabase>(false, true);
  KorvelCapturedOutput output;
  std::wstring error;
  {
    KorvelOutputScope scope(output);
    EXPECT_EQ(korvel::dxf::readDatabase(*db, text, error), Acad::eOk) << std::string(error.begin(), error.end());
  }
  if (printed) *printed = output.text();
  return db;
}

// The model-space entity at a place of its list.
inline const AcDbEntity* modelEntity(AcDbDatabase& db, int place) {
  auto* space = AcDbBlockTableRecord::cast(db.modelSpaceId().stub()->object);
  return AcDbEntity::cast(space->entityIds()[place].stub()->object);
}

}  // namespace nested_dxf
