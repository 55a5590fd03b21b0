#pragma once
// The residential-district land balance "居住区用地平衡表": seven rows of four columns (用地, 面积(公顷),
// 所占比例(%), 人均面积(m^2/人)) over the plots of the drawing.
#include <array>
#include <vector>

#include "plots/tables/LandTableFigures.h"
#include "ui/array.h"

inline constexpr int kHabitLandColumns = 4;
inline constexpr int kHabitLandRows = 7;

// The class names of rows 2 to 5, looked up in the city class table.
inline constexpr std::array<const wchar_t*, 4> kHabitKindNames = {L"住宅用地", L"公共服务设施用地", L"道路用地",
                                                                   L"绿地用地"};

// The 28 cells: row 1 sums the plots whose class contains the residential code anywhere; rows 2 to 5 sum those
// of them whose class equals one of the codes listed under the row's class name (`kindCodes`, a code listed twice
// counts twice); row 6 is the rest and row 7 every plot.
void HabitLandCells(const CString& residentialCode, const PlotFiguresList& plots,
                    const std::array<std::vector<CString>, 4>& kindCodes, CStringArray& cells);
