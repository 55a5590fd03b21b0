#pragma once
// A packed R-tree of axis-aligned boxes in the plane that takes changes. Boxes
// added since the tree was last packed wait in a list beside it and removed
// ones are only marked; the owner packs the tree again (sort-tile-recursive,
// or in the order the boxes came when that keeps near ones together) when
// either has grown past a share of the packed boxes. A query visits
// every live box that meets a given box, touching included, in no set order.
// The boxes are of doubles, or of floats where a tree of many small boxes
// must take little memory (its owner rounds them outward).
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "rx/large_pages.h"

namespace korvel {

template <typename Coordinate>
struct PlaneBox {
  Coordinate x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool meets(const PlaneBox& o) const { return x0 <= o.x1 && x1 >= o.x0 && y0 <= o.y1 && y1 >= o.y0; }
  // Whether the box is a box at all: no NaN and no minimum above its maximum.
  bool isProper() const { return x0 <= x1 && y0 <= y1; }
  void add(const PlaneBox& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};
using Box2d = PlaneBox<double>;
using Box2f = PlaneBox<float>;

template <typename Payload, typename Box = Box2d>
class BoxTree {
 public:
  // Adds a box; the handle names it until it is removed or the tree is packed
  // again. A box with a NaN in it meets nothing and goes at the next packing.
  size_t insert(const Box& box, Payload payload) {
    items_.push_back({box, std::move(payload)});
    return items_.size() - 1;
  }
  void remove(size_t handle) {
    if (!isLive(handle)) return;
    items_[handle].box.x0 = kRemoved;
    ++dead_;
  }
  // Gives a live box a box inside it and a new payload; the tree stays as
  // it is packed.
  void narrow(size_t handle, const Box& box, Payload payload) {
    items_[handle].box = box;
    items_[handle].payload = std::move(payload);
  }
  void clear() { *this = BoxTree(); }
  bool isLive(size_t handle) const { return handle < items_.size() && !std::isnan(items_[handle].box.x0); }
  // The box and the payload a live handle names.
  const Box& boxAt(size_t handle) const { return items_[handle].box; }
  const Payload& payloadAt(size_t handle) const { return items_[handle].payload; }
  size_t liveCount() const { return items_.size() - dead_; }
  // Handles run from 0 up to this, live or removed.
  size_t handleCount() const { return items_.size(); }

  // Whether unpacked or removed boxes have piled up enough to make queries slow.
  bool needsPacking() const {
    const size_t waiting = items_.size() - packed_;
    return (waiting > kSlack && waiting * 8 > packed_) || (dead_ > kSlack && dead_ * 4 > packed_);
  }

  void reserve(size_t count) { items_.reserve(count); }
  // Whether every live box is in the packed tree and none was removed since.
  bool isPacked() const { return packed_ == items_.size() && dead_ == 0; }

  // Packs the live boxes into the tree; moved(payload, handle) tells each its new handle.
  template <typename Moved>
  void pack(Moved&& moved) {
    std::erase_if(items_, [](const Item& item) { return std::isnan(item.box.x0); });
    if (!keepsNearTogether(items_)) sortTiles(items_);
    packed_ = items_.size();
    dead_ = 0;
    for (size_t i = 0; i < items_.size(); ++i) moved(items_[i].payload, i);
    buildLevels();
  }

  // A box around every live box (boxes removed since the last packing may
  // still widen it); not proper when the tree holds none.
  Box bounds() const {
    const auto inf = std::numeric_limits<decltype(Box::x0)>::infinity();
    Box all{inf, inf, -inf, -inf};
    if (!levelCount_.empty())
      for (size_t n = 0; n < levelCount_.back(); ++n) all.add(nodes_[levelStart_.back() + n]);
    for (size_t i = packed_; i < items_.size(); ++i)
      if (isLive(i)) all.add(items_[i].box);
    return all;
  }

  // visit(payload, box) for every live box.
  template <typename Visit>
  void forEach(Visit&& visit) const {
    for (const Item& item : items_)
      if (!std::isnan(item.box.x0)) visit(item.payload, item.box);
  }

  // visit(payload, box) for every live box that meets `query`.
  template <typename Visit>
  void query(const Box& query, Visit&& visit) const {
    for (size_t i = packed_; i < items_.size(); ++i) visitItem(i, query, visit);
    if (levelCount_.empty()) return;
    std::vector<std::pair<size_t, size_t>> stack;  // (level, node)
    const size_t top = levelCount_.size() - 1;
    for (size_t n = 0; n < levelCount_[top]; ++n) stack.emplace_back(top, n);
    while (!stack.empty()) {
      const auto [level, node] = stack.back();
      stack.pop_back();
      if (!nodes_[levelStart_[level] + node].meets(query)) continue;
      const size_t below = level == 0 ? packed_ : levelCount_[level - 1];
      const size_t first = node * kNodeSize, last = std::min(first + kNodeSize, below);
      for (size_t child = first; child < last; ++child) {
        if (level == 0)
          visitItem(child, query, visit);
        else
          stack.emplace_back(level - 1, child);
      }
    }
  }

 private:
  static constexpr size_t kNodeSize = 16;
  static constexpr size_t kSlack = 64;

  // A removed box is marked by a NaN, so that it meets nothing.
  static constexpr auto kRemoved = std::numeric_limits<decltype(Box::x0)>::quiet_NaN();

  struct Item {
    Box box;
    Payload payload;
  };
  using Items = std::vector<Item, LargePageAllocator<Item>>;

  template <typename Visit>
  void visitItem(size_t i, const Box& query, Visit& visit) const {
    const Item& item = items_[i];
    if (item.box.meets(query)) visit(item.payload, item.box);
  }

  // The middle of a span, or a finite stand-in when the span is unbounded.
  static double middle(double a, double b) {
    const double m = 0.5 * a + 0.5 * b;
    if (std::isfinite(m)) return m;
    return std::isfinite(a) ? a : std::isfinite(b) ? b : 0.0;
  }

  using Keyed = std::pair<std::uint32_t, std::uint32_t>;  // a sort key and an item's number

  static double span(const Box& box) {
    return (static_cast<double>(box.x1) - box.x0) + (static_cast<double>(box.y1) - box.y0);
  }

  // Whether boxes in the order they were added already make leaves as
  // small as sorting would (as a drawing's entities in the order they were
  // drawn mostly do), so that the sort can be spared: sorted leaves tile
  // the bounds about √L by √L for L leaves, their spans adding up to about
  // (width + height) √L, and to the boxes' own spans over the leaf size.
  static bool keepsNearTogether(const Items& items) {
    const size_t n = items.size();
    if (n <= kNodeSize) return true;
    Box all = items.front().box;
    double leafSpans = 0.0, boxSpans = 0.0;
    for (size_t first = 0; first < n; first += kNodeSize) {
      Box leaf = items[first].box;
      for (size_t k = first; k < std::min(first + kNodeSize, n); ++k) {
        leaf.add(items[k].box);
        boxSpans += span(items[k].box);
      }
      all.add(leaf);
      leafSpans += span(leaf);
    }
    const double leaves = std::ceil(static_cast<double>(n) / kNodeSize);
    const double sorted = span(all) * std::sqrt(leaves) + boxSpans / kNodeSize;
    return std::isfinite(leafSpans) && leafSpans <= 2.0 * sorted;
  }

  // Sort-tile-recursive order: vertical slices by x, each slice by y. Each
  // box's middle is found once, as a key that sorts as the middle does, the
  // keys are sorted a byte at a time (no comparisons to mispredict), and the
  // boxes are put in their order at the end.
  static void sortTiles(Items& items) {
    const size_t n = items.size();
    if (n <= kNodeSize) return;
    // The keys and the sort's scratch space in one array, so that a large
    // tree's keys take huge pages.
    std::vector<Keyed, LargePageAllocator<Keyed>> keys(2 * n);
    Keyed* const order = keys.data();
    Keyed* const scratch = order + n;
    for (size_t i = 0; i < n; ++i)
      order[i] = {keyOf(middle(items[i].box.x0, items[i].box.x1)), static_cast<std::uint32_t>(i)};
    sortByKey(order, order + n, scratch);
    const size_t leaves = (n + kNodeSize - 1) / kNodeSize;
    const auto slices = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(leaves))));
    const size_t sliceSize = slices * kNodeSize;
    for (size_t first = 0; first < n; first += sliceSize) {
      Keyed* begin = order + first;
      Keyed* end = order + std::min(first + sliceSize, n);
      for (Keyed* it = begin; it != end; ++it) {
        const Box& box = items[it->second].box;
        it->first = keyOf(middle(box.y0, box.y1));
      }
      sortByKey(begin, end, scratch);
    }
    // The boxes are gathered in their new order: reads that do not wait on
    // one another, where following the permutation's cycles would wait on
    // each in turn.
    Items sorted;
    sorted.reserve(n);
    for (size_t k = 0; k < n; ++k) sorted.push_back(std::move(items[order[k].second]));
    items = std::move(sorted);
  }

  // A key whose order as an unsigned number is the order of the value.
  static std::uint32_t keyOf(double value) {
    const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(value));
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  }

  // Sorts by key, ties in the order they came, a byte of the key at a time;
  // `scratch` holds as many.
  static void sortByKey(Keyed* first, Keyed* last, Keyed* scratch) {
    const auto n = static_cast<size_t>(last - first);
    Keyed* from = first;
    Keyed* to = scratch;
    for (int shift = 0; shift < 32; shift += 8) {
      size_t count[257] = {};
      for (size_t i = 0; i < n; ++i) ++count[((from[i].first >> shift) & 0xFFu) + 1];
      for (size_t b = 0; b < 256; ++b) count[b + 1] += count[b];
      for (size_t i = 0; i < n; ++i) to[count[(from[i].first >> shift) & 0xFFu]++] = from[i];
      std::swap(from, to);
    }
  }

  void buildLevels() {
    nodes_.clear();
    levelStart_.clear();
    levelCount_.clear();
    size_t below = packed_;
    while (below > 0) {
      const size_t count = (below + kNodeSize - 1) / kNodeSize;
      const size_t start = nodes_.size();
      const size_t belowStart = levelStart_.empty() ? 0 : levelStart_.back();
      const bool aboveItems = levelStart_.empty();
      for (size_t node = 0; node < count; ++node) {
        const size_t first = node * kNodeSize, last = std::min(first + kNodeSize, below);
        Box box = aboveItems ? items_[first].box : nodes_[belowStart + first];
        for (size_t child = first + 1; child < last; ++child)
          box.add(aboveItems ? items_[child].box : nodes_[belowStart + child]);
        nodes_.push_back(box);
      }
      levelStart_.push_back(start);
      levelCount_.push_back(count);
      if (count == 1) break;
      below = count;
    }
  }

  Items items_;                   // packed boxes first, then the ones added since
  std::vector<Box> nodes_;        // the node boxes, lowest level first
  std::vector<size_t> levelStart_, levelCount_;
  size_t packed_ = 0;
  size_t dead_ = 0;
};

}  // namespace korvel
