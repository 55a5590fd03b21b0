#pragma once
// Unit normals of plan directions as the edit tools form them: the direction's x and y turned by the
// shortened quarter turn, to the left (+) or to the right (-), then normalised. A zero direction keeps a
// zero normal.
#include "base/turns.h"
#include "ge/vector3d.h"

inline AcGeVector3d LeftNormal(const AcGeVector3d& direction) {
  return AcGeVector3d(direction.x, direction.y, 0).rotateBy(ArxTurn::kQuarter, AcGeVector3d::kZAxis).normalize();
}

inline AcGeVector3d RightNormal(const AcGeVector3d& direction) {
  return AcGeVector3d(direction.x, direction.y, 0).rotateBy(-ArxTurn::kQuarter, AcGeVector3d::kZAxis).normalize();
}
