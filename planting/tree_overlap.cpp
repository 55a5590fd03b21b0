#include "planting/tree_overlap.h"

#include <set>

#include "planting/plant_scatter.h"

namespace {

korvel::Box2d CrownBox(const CrownCircle& c) {
  return {c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius, c.centre.y + c.radius};
}

}  // namespace

bool CrownsOverlap(const CrownCircle& a, const CrownCircle& b) {
  return a.known && b.known && CircleOutlinesMeet(a.centre, a.radius, b.centre, b.radius);
}

CrownCandidates::CrownCandidates(std::vector<CrownCircle> crowns)
    : crowns_(std::move(crowns)), left_(crowns_.size(), true), handles_(crowns_.size(), 0),
      remaining_(crowns_.size()) {
  for (size_t i = 0; i < crowns_.size(); ++i)
    if (crowns_[i].known) boxes_.insert(CrownBox(crowns_[i]), i);
  boxes_.pack([this](size_t index, size_t handle) { handles_[index] = handle; });
}

void CrownCandidates::Take(size_t index) {
  left_[index] = false;
  --remaining_;
  if (!crowns_[index].known) return;
  boxes_.remove(handles_[index]);
  if (boxes_.needsPacking()) boxes_.pack([this](size_t i, size_t handle) { handles_[i] = handle; });
}

size_t CrownCandidates::TakeFirst() {
  while (!left_[next_]) ++next_;
  const size_t first = next_;
  Take(first);
  return first;
}

std::vector<size_t> CrownCandidates::FindOverlapGroup(size_t first) {
  std::vector<size_t> group;
  if (!crowns_[first].known) return group;
  // The group so far, the first tree included; every tree in it was tested before any candidate still to come.
  korvel::BoxTree<size_t> joined;
  joined.insert(CrownBox(crowns_[first]), first);
  // Candidates near a tree of the group, to be tested in list order. Only candidates after a tree can meet it in
  // their turn (every candidate left comes after the first tree).
  std::set<size_t> near;
  const auto bringNeighbours = [&](size_t tree) {
    boxes_.query(CrownBox(crowns_[tree]), [&](size_t index, const korvel::Box2d&) {
      if (index > tree) near.insert(index);
    });
  };
  bringNeighbours(first);
  while (!near.empty()) {
    const size_t candidate = *near.begin();
    near.erase(near.begin());
    if (!left_[candidate]) continue;
    bool overlaps = false;
    joined.query(CrownBox(crowns_[candidate]), [&](size_t tree, const korvel::Box2d&) {
      overlaps = overlaps || CrownsOverlap(crowns_[candidate], crowns_[tree]);
    });
    if (!overlaps) continue;
    Take(candidate);
    group.push_back(candidate);
    joined.insert(CrownBox(crowns_[candidate]), candidate);
    if (joined.needsPacking()) joined.pack([](size_t, size_t) {});
    bringNeighbours(candidate);
  }
  return group;
}
