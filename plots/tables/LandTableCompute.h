#pragma once
// The land tables computed from the plots and red lines of the drawing and the land-use class catalogue.
#include "ui/array.h"
#include "ui/cstring.h"

// The overall land-use summary: three cells a row; no rows when the catalogue cannot be opened.
void ComputeAllPlotCollectTable(CStringArray& cells, int& rows);
// The residential-district balance: seven rows of four cells; no cells when the catalogue cannot be opened or
// gives no residential class (rows stays 7).
void ComputeHabitLandTable(CStringArray& cells, int& rows);
// The city construction-land balance: header, a row per entry of the catalogue's row list (the built-in list when
// there is none) and the total row; its population.
void ComputeCityBuildLandTable(CStringArray& cells, int& rows, int& population);
// The village and market-town table: a row per main class of the catalogue; both populations. Without a
// readable catalogue the cells stay empty and rows keeps the caller's value.
void ComputeVillageTownTable(CStringArray& cells, int& rows, int& existingPopulation, int& plannedPopulation);
