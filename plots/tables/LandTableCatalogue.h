#pragma once
// The land tables' reads and writes of the land-use class catalogue "Database\地块类别.mdb" of the install folder.
#include "plots/CPlotClassDatabase.h"
#include "plots/tables/LandTableFigures.h"

// Opens the catalogue of the install folder; false when it cannot be opened.
bool OpenLandClassCatalogue(CPlotClassDatabase& catalogue);
// The (code, name) rows of a catalogue table in catalogue order; false when the catalogue cannot be opened or the
// table read.
bool ReadLandClassRows(const CString& table, LandClassRows& rows);
// Replaces the row list of the city construction-land balance with `rows`; false (the catalogue's own message
// shown, if any) when that failed or the list is empty.
bool SaveCityBuildLandRows(const LandClassRows& rows);
