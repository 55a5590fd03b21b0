#pragma once
// The turns the base library's plan geometry works with. These shortened values, not exact multiples of
// π, are what the stored drawings and the modules' results were made with.
namespace ArxTurn {
constexpr double kFull = 6.2831852;
constexpr double kHalf = 3.1415926;
constexpr double kQuarter = 1.5707963;
}  // namespace ArxTurn
