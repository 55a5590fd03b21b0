#pragma once
// A walk into the block an entity names (a dimension's or a multileader's),
// which a damaged drawing may make hold, at any depth, the entity that names
// it, or chain to any depth: each kind of walk keeps the blocks it is in,
// innermost last, and enters none it is already in and none deeper than
// kDeepest, so that no chain takes more than the call stack allows.
#include <algorithm>
#include <cstddef>
#include <vector>

struct AcDbStub;

class AcDbNamedBlockEntry {
 public:
  static constexpr size_t kDeepest = 16;
  AcDbNamedBlockEntry(std::vector<const AcDbStub*>& within, const AcDbStub* block)
      : within_(within),
        entered_(within.size() < kDeepest && std::find(within.begin(), within.end(), block) == within.end()) {
    if (entered_) within_.push_back(block);
  }
  ~AcDbNamedBlockEntry() {
    if (entered_) within_.pop_back();
  }
  AcDbNamedBlockEntry(const AcDbNamedBlockEntry&) = delete;
  AcDbNamedBlockEntry& operator=(const AcDbNamedBlockEntry&) = delete;
  bool entered() const { return entered_; }

 private:
  std::vector<const AcDbStub*>& within_;
  const bool entered_;
};
