#pragma once
// A packed R-tree of axis-aligned boxes in the plane that takes changes. Boxes
// added since the tree was last packed wait in a list beside it and removed
// ones are only marked; the owner packs the tree again (sort-tile-recursive)
// when either has grown past a share of the packed boxes. A query visits
// every live box that meets a given box, touching included, in no set order.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace korvel {

struct Box2d {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;

  bool meets(const Box2d& o) const { return x0 <= o.x1 && x1 >= o.x0 && y0 <= o.y1 && y1 >= o.y0; }
  // Whether the box is a box at all: no NaN and no minimum above its maximum.
  bool isProper() const { return x0 <= x1 && y0 <= y1; }
  void add(const Box2d& o) {
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
  }
};

template <typename Payload>
class BoxTree {
 public:
  // Adds a box; the handle names it until it is removed or the tree is packed again.
  size_t insert(const Box2d& box, Payload payload) {
    items_.push_back({box, std::move(payload), true});
    return items_.size() - 1;
  }
  void remove(size_t handle) {
    if (handle >= items_.size() || !items_[handle].live) return;
    items_[handle].live = false;
    ++dead_;
  }
  void clear() { *this = BoxTree(); }
  // The box a live handle names.
  const Box2d& boxAt(size_t handle) const { return items_[handle].box; }
  size_t liveCount() const { return items_.size() - dead_; }

  // Whether unpacked or removed boxes have piled up enough to make queries slow.
  bool needsPacking() const {
    const size_t waiting = items_.size() - packed_;
    return (waiting > kSlack && waiting * 8 > packed_) || (dead_ > kSlack && dead_ * 4 > packed_);
  }

  void reserve(size_t count) { items_.reserve(count); }

  // Packs the live boxes into the tree; moved(payload, handle) tells each its new handle.
  template <typename Moved>
  void pack(Moved&& moved) {
    std::erase_if(items_, [](const Item& item) { return !item.live; });
    sortTiles(items_);
    packed_ = items_.size();
    dead_ = 0;
    for (size_t i = 0; i < items_.size(); ++i) moved(items_[i].payload, i);
    buildLevels();
  }

  // A box around every live box (boxes removed since the last packing may
  // still widen it); not proper when the tree holds none.
  Box2d bounds() const {
    const double inf = HUGE_VAL;
    Box2d all{inf, inf, -inf, -inf};
    if (!levelCount_.empty())
      for (size_t n = 0; n < levelCount_.back(); ++n) all.add(nodes_[levelStart_.back() + n]);
    for (size_t i = packed_; i < items_.size(); ++i)
      if (items_[i].live) all.add(items_[i].box);
    return all;
  }

  // visit(payload, box) for every live box.
  template <typename Visit>
  void forEach(Visit&& visit) const {
    for (const Item& item : items_)
      if (item.live) visit(item.payload, item.box);
  }

  // visit(payload, box) for every live box that meets `query`.
  template <typename Visit>
  void query(const Box2d& query, Visit&& visit) const {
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

  struct Item {
    Box2d box;
    Payload payload;
    bool live = true;
  };

  template <typename Visit>
  void visitItem(size_t i, const Box2d& query, Visit& visit) const {
    const Item& item = items_[i];
    if (item.live && item.box.meets(query)) visit(item.payload, item.box);
  }

  // The middle of a span, or a finite stand-in when the span is unbounded.
  static double middle(double a, double b) {
    const double m = 0.5 * a + 0.5 * b;
    if (std::isfinite(m)) return m;
    return std::isfinite(a) ? a : std::isfinite(b) ? b : 0.0;
  }

  // Sort-tile-recursive order: vertical slices by x, each slice by y.
  static void sortTiles(std::vector<Item>& items) {
    const size_t n = items.size();
    if (n <= kNodeSize) return;
    auto byX = [](const Item& a, const Item& b) { return middle(a.box.x0, a.box.x1) < middle(b.box.x0, b.box.x1); };
    auto byY = [](const Item& a, const Item& b) { return middle(a.box.y0, a.box.y1) < middle(b.box.y0, b.box.y1); };
    std::sort(items.begin(), items.end(), byX);
    const size_t leaves = (n + kNodeSize - 1) / kNodeSize;
    const auto slices = static_cast<size_t>(std::ceil(std::sqrt(static_cast<double>(leaves))));
    const size_t sliceSize = slices * kNodeSize;
    for (size_t first = 0; first < n; first += sliceSize)
      std::sort(items.begin() + static_cast<std::ptrdiff_t>(first),
                items.begin() + static_cast<std::ptrdiff_t>(std::min(first + sliceSize, n)), byY);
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
        Box2d box = aboveItems ? items_[first].box : nodes_[belowStart + first];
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

  std::vector<Item> items_;       // packed boxes first, then the ones added since
  std::vector<Box2d> nodes_;      // the node boxes, lowest level first
  std::vector<size_t> levelStart_, levelCount_;
  size_t packed_ = 0;
  size_t dead_ = 0;
};

}  // namespace korvel
