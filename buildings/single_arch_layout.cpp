/*
 * Steps a building's insertion point along two perpendicular directions; the signs of the offsets
 * choose the directions, so their magnitudes alone enter the step lengths.
 */
#include "buildings/single_arch_layout.h"

#include <cmath>

std::vector<AcGePoint3d> SingleArchArrayPositions(AcGePoint3d placed, int rows, int cols, double rowOffset,
                                                  double colOffset, double width, double depth, double angle) {
  std::vector<AcGePoint3d> positions;
  // An offset of exactly 0 falls on the negative side: at angle 0 with width 20 the first column
  // copy lands at x - 20.
  const double rowAngle = rowOffset > 0 ? angle + M_PI / 2 : angle - M_PI / 2;
  const double colAngle = colOffset > 0 ? angle : angle + M_PI;
  const double rowStep = std::fabs(rowOffset) + depth, colStep = std::fabs(colOffset) + width;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      if (i == 0 && j == 0) continue;
      positions.emplace_back(placed.x + rowStep * i * std::cos(rowAngle) + colStep * j * std::cos(colAngle),
                             placed.y + rowStep * i * std::sin(rowAngle) + colStep * j * std::sin(colAngle), 0.0);
    }
  return positions;
}
