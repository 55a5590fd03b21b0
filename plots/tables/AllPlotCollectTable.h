#pragma once
// The overall land-use summary "总体规划用地汇总表": three columns (类别名称, 面积(公顷), 占总体规划用地面积比例(%)),
// the total planning area measured from the red lines, then 建设用地, 水域与其他用地 and one row per class directly
// under the water-and-other class, all three left at zero for the planner to type.
#include "ui/array.h"
#include "ui/cstring.h"

inline constexpr int kAllPlotCollectColumns = 3;

// The cells row by row and the row count (subclasses + 3); the subclass rows keep the indentation and tabs the
// grid shows.
void AllPlotCollectCells(double totalHectares, const CStringArray& subclassNames, CStringArray& cells, int& rows);
