/*
 * Turns lists of plot figures into the text cells of one land table row, and supplies the title
 * cells. A row is the code and the name followed by two runs of AddHalf with three cells each, so
 * the order of the calls fixes the columns.
 */
#include "plots/tables/VillageTownTable.h"

#include <cstdlib>

namespace {

// Appends area, the share placeholder and the land per person of a half; returns its population.
int AddHalf(const PlotFiguresList& plots, double& area, CStringArray& cells) {
  int population = 0;
  for (const PlotFigures& plot : plots) {
    // Adds onto the caller's value, so `area` has to start at 0.
    area += PlotAreaValue(plot.area);
    population += std::abs(PlotPopulationValue(plot.population));
  }
  cells.Add(FormatFigure(L"%0.4f", area));
  cells.Add(L"0.00");
  cells.Add(PerCapitaText(area, population, L"%0.2f", L"0.00"));
  return population;
}

}  // namespace

bool IsVillageTownMainCode(const CString& code) {
  // The whole code is compared: "r" matches, "R2" does not.
  for (const wchar_t* main : {L"R", L"C", L"M", L"W", L"T", L"S", L"U", L"G", L"D", L"E"})
    if (code.CompareNoCase(main) == 0) return true;
  return false;
}

void VillageTownRowCells(const LandClassRow& row, const PlotFiguresList& existing, const PlotFiguresList& planned,
                         CStringArray& cells, int& existingPopulation, int& plannedPopulation) {
  cells.RemoveAll();
  cells.Add(row.code);
  cells.Add(row.name);
  double existingArea = 0.0;
  existingPopulation = AddHalf(existing, existingArea, cells);
  // A copy, so that the caller's existing plots stay as they are.
  PlotFiguresList all = existing;
  all.insert(all.end(), planned.begin(), planned.end());
  double plannedArea = 0.0;
  plannedPopulation = AddHalf(all, plannedArea, cells);
}

void VillageTownTitleCells(CStringArray& cells) {
  cells.RemoveAll();
  // The second row starts at index 8, so 面积 at index 10 falls under 现状 at index 2.
  for (const wchar_t* text : {L"代号", L"用地名称", L"现状", L"", L"", L"规划", L"", L"", L"", L"", L"面积(ha)", L"比例(%)",
                              L"人均(m2/人)", L"面积(ha)", L"比例(%)", L"人均(m2/人)"})
    cells.Add(text);
}
