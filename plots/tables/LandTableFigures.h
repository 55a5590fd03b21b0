#pragma once
// The figures the land tables read from plots and the way they print them: areas in hectares, populations in
// persons, shares in percent and land per person in square metres.
#include <vector>

#include "ui/cstring.h"

// One plot as the tables count it: its class code and the area (hectares) and population texts of its record.
struct PlotFigures {
  CString classCode;
  CString area;
  CString population;
};
using PlotFiguresList = std::vector<PlotFigures>;

// A (code, name) row of a table's row list.
struct LandClassRow {
  CString code;
  CString name;
};
using LandClassRows = std::vector<LandClassRow>;

// The value of an area text, as a magnitude (a negative text counts with its absolute value).
double PlotAreaValue(const CString& area);
// The value of a population text read as an integer (leading blanks and a sign allowed, digits up to the first
// other character; 0 when there are none).
int PlotPopulationValue(const CString& population);

// A number with the given format, e.g. "%0.4f".
CString FormatFigure(const wchar_t* format, double value);
// Land per person in square metres, hectares x 10000 / population, or `zero` when the population is 0.
CString PerCapitaText(double hectares, int population, const wchar_t* format, const wchar_t* zero);
