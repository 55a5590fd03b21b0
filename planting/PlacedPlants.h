#pragma once
// The plants one generation of a scatter has placed, indexed by their boxes,
// so that a new plant is tested only against its neighbours rather than
// against every plant placed so far.
#include <vector>

#include "base/ArxEntity.h"
#include "db/objectid.h"
#include "ge/boxtree.h"

template <typename Shape>
class PlacedPlants {
 public:
  // Whether meets(shape, other) holds for any placed plant whose box meets `box`.
  template <typename Meets>
  bool Crosses(const Shape& shape, const korvel::Box2d& box, Meets&& meets) const {
    bool crosses = false;
    boxes_.query(box, [&](size_t i, const korvel::Box2d&) { crosses = crosses || meets(shape, plants_[i].shape); });
    return crosses;
  }
  void Add(const Shape& shape, const korvel::Box2d& box, AcDbObjectId id) {
    boxes_.insert(box, plants_.size());
    plants_.push_back({shape, id});
    if (boxes_.needsPacking()) boxes_.pack([](size_t, size_t) {});
  }
  void EraseAll() {
    for (const Plant& plant : plants_) ArxEntity::Arx_EraseEntity(plant.id);
    plants_.clear();
    boxes_.clear();
  }
  AcDbObjectIdArray Ids() const {
    AcDbObjectIdArray ids;
    for (const Plant& plant : plants_) ids.append(plant.id);
    return ids;
  }

 private:
  struct Plant {
    Shape shape;
    AcDbObjectId id;
  };
  std::vector<Plant> plants_;
  korvel::BoxTree<size_t> boxes_;
};
