#pragma once
// Where in plan an entity may meet another: a curve only where it runs, its
// straight pieces as the segments they are and its other pieces anywhere in
// their boxes; any other entity anywhere in its extents. A search through
// the pieces of a block reference for those that meet a line across it
// passes over the pieces whose boxes the line does not reach, however large
// the line's own box.
#include <cstddef>
#include <vector>

#include "db/entity.h"
#include "db/extents.h"
#include "ge/boxtree.h"
#include "ge/point2d.h"

namespace korvel {

class PlanReach {
 public:
  // `extents`: a box that holds the entity's extents.
  PlanReach(const AcDbEntity& entity, const AcDbExtents& extents);
  // Whether the entity may meet something that lies in the box (in x and y).
  bool reaches(const AcDbExtents& box) const;

 private:
  struct Piece {
    bool straight;  // a segment from `from` to `to`; otherwise anywhere in its box
    AcGePoint2d from, to;
  };
  void add(const Box2d& box, const Piece& piece);

  std::vector<Piece> pieces_;
  BoxTree<size_t> boxes_;
};

}  // namespace korvel
