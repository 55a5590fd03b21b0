/*
 * Turns a computed count into a bounded whole number, or nothing.
 */
#include "ed/piece_count.h"

#include "ed/printf.h"

std::optional<int> korvelPieceCount(double count) {
  if (count < 1) return 0;
  // Negated so that NaN, which fails every comparison, is refused before the cast.
  if (!(count <= kKorvelMostPieces)) {
    acutPrintf(L"\n数量超过%d个,无法绘制!", kKorvelMostPieces);
    return std::nullopt;
  }
  return static_cast<int>(count);
}

std::optional<int> korvelPieceCount(double span, const std::vector<double>& steps) {
  double cycle = 0;
  for (double step : steps) cycle += step;
  // Span 10 with steps 2 and 3: 10 / 5 * 2 = 4 pieces.
  return korvelPieceCount(steps.empty() ? 0 : span / cycle * static_cast<double>(steps.size()));
}
