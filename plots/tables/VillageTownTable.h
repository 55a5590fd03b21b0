#pragma once
// The village "村庄用地计算表" and market-town "集镇用地计算表" land tables: one row of eight columns per main
// class (代号, 用地名称, then area, share and land per person of the existing and of the planned land).
#include <vector>

#include "plots/tables/LandTableFigures.h"
#include "ui/array.h"

inline constexpr int kVillageTownColumns = 8;

// Whether the catalogue entry gets a row: its code is one of R C M W T S U G D E, ignoring case.
bool IsVillageTownMainCode(const CString& code);

// The eight cells of a row: the existing half over the existing plots, the planned half over the existing and the
// planned plots together; the populations of both halves.
void VillageTownRowCells(const LandClassRow& row, const PlotFiguresList& existing, const PlotFiguresList& planned,
                         CStringArray& cells, int& existingPopulation, int& plannedPopulation);

// The two title rows put above the grid's rows when the table is drawn or exported (16 cells).
void VillageTownTitleCells(CStringArray& cells);
