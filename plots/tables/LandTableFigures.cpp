/*
 * Converts the text figures of plot records to numbers and formats results for table cells.
 */
#include "plots/tables/LandTableFigures.h"

#include <cmath>
#include <cwchar>

double PlotAreaValue(const CString& area) { return std::fabs(std::wcstod(area.GetString(), nullptr)); }

// Parsing stops at the first non-digit, so "1,200" counts as 1.
int PlotPopulationValue(const CString& population) {
  return static_cast<int>(std::wcstol(population.GetString(), nullptr, 10));
}

CString FormatFigure(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString PerCapitaText(double hectares, int population, const wchar_t* format, const wchar_t* zero) {
  if (population == 0) return zero;
  // 12.5 hectares for 1000 persons give 125.
  return FormatFigure(format, hectares * 10000 / population);
}

