#pragma once
// The city construction-land balance "城市建设用地平衡表": a header row, one row of five columns (代号, 用地名称,
// 面积(万m2), 比例(%), 人均面积(m2/人)) per entry of the row list, and the total row "城市建设用地合计".
#include <vector>

#include "plots/tables/LandTableFigures.h"
#include "ui/array.h"

inline constexpr int kCityBuildLandColumns = 5;
inline constexpr const wchar_t* kCityBuildLandTotalName = L"城市建设用地合计";

// The row list that stands in when the catalogue gives none.
LandClassRows BuiltInCityBuildLandRows();

// Which rows count in the total: a row whose code extends the code of another row of the list (C12 below C) is a
// subclass row, whose plots its parent row already counts.
std::vector<bool> TopLevelCityRows(const std::vector<CString>& codes);

// The five cells of one body row over its plots, its area sum (hectares) and population.
void CityBuildLandRowCells(const LandClassRow& row, const PlotFiguresList& plots, CStringArray& cells, double& area,
                           int& population);

// The whole table: header, one row per entry (with `plotsOfRow[i]` the plots of entry i) and the total row,
// whose area and population sum the top-level rows; the row count includes header and total.
void CityBuildLandCells(const LandClassRows& rows, const std::vector<PlotFiguresList>& plotsOfRow, CStringArray& cells,
                        int& rowCount, int& population);
