#pragma once
// The overlap groups of CLIPTREESUPERPOSE over crown circles held as values:
// the candidates are the selected trees in selection order, and the crowns
// are indexed by their boxes, so that finding a group costs what lies near it
// rather than a pass over every candidate.
#include <cstddef>
#include <vector>

#include "ge/boxtree.h"
#include "ge/point2d.h"

struct CrownCircle {
  AcGePoint2d centre;
  double radius = 0;
  bool known = false;  // a tree whose crown cannot be had overlaps nothing
};

// Whether two crowns share a point of their outlines (one wholly inside the other does not count).
bool CrownsOverlap(const CrownCircle& a, const CrownCircle& b);

class CrownCandidates {
 public:
  explicit CrownCandidates(std::vector<CrownCircle> crowns);

  bool empty() const { return remaining_ == 0; }
  // Takes the first candidate left, in list order.
  size_t TakeFirst();
  // Moves into the group, in list order, every candidate that overlaps `first` or a tree that joined the group
  // before the candidate's turn, as one pass through the list in order would find them.
  std::vector<size_t> FindOverlapGroup(size_t first);

 private:
  void Take(size_t index);

  std::vector<CrownCircle> crowns_;
  std::vector<bool> left_;
  std::vector<size_t> handles_;  // each candidate's handle in boxes_
  korvel::BoxTree<size_t> boxes_;
  size_t next_ = 0;  // no candidate before this index is left
  size_t remaining_ = 0;
};
