#pragma once
// The largest coordinate or size the host takes from a user: 1E+10 drawing
// units, far beyond any site whether it is drawn in metres or in
// millimetres (10,000 km), with room for survey coordinates, and small
// enough that a point keeps a precision far finer than a millimetre.
// Prompts and numeric fields refuse what lies beyond it, so that no command
// draws a road 1E+308 long or scales a tree to nothing.
#include <cmath>
#include <string>

#include "ge/point3d.h"

namespace korvel {

constexpr double kLargestDrawingValue = 1.0e10;

inline bool withinDrawingBound(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestDrawingValue; }
inline bool withinDrawingBound(const AcGePoint3d& p) {
  return withinDrawingBound(p.x) && withinDrawingBound(p.y) && withinDrawingBound(p.z);
}

// The message of a value refused for lying beyond the bound.
inline std::wstring drawingBoundMessage() { return L"数值超出范围：坐标和尺寸的绝对值不能大于 1E+10。"; }

}  // namespace korvel
