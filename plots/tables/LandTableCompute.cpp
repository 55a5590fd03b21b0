/*
 * Turns the plots and red lines of the drawing into the cell lists shown by the land-table
 * dialogs. The entry points fetch class codes or row lists from the catalogue, collect plot
 * figures and pass both to a cell builder that lays out the text. The city and village/town tables
 * read the plots once through GatherPlots and then filter that list for each row. The residential
 * table hands over all plots unfiltered, and the summary measures red lines instead of plots.
 * Nothing is kept between calls.
 */
#include "plots/tables/LandTableCompute.h"

#include <array>
#include <vector>

#include "base/ArxCurve.h"
#include "common/drawing_scale.h"
#include "plots/PlotSelection.h"
#include "plots/PlotXdata.h"
#include "plots/hectares.h"
#include "plots/tables/AllPlotCollectTable.h"
#include "plots/tables/CityBuildLandTable.h"
#include "plots/tables/HabitLandTable.h"
#include "plots/tables/LandTableCatalogue.h"
#include "plots/tables/VillageTownTable.h"

namespace {

// The results of both reads are ignored, so a plot without a readable class still gives an entry,
// unlike in GatherPlots.
PlotFiguresList FiguresOf(const AcArray<AcDbObjectId>& plots) {
  PlotFiguresList figures;
  for (AcDbObjectId plot : plots) {
    PlotFigures f;
    GetPlotClass(plot, f.classCode);
    GetPlotAreaAndPopulation(plot, f.area, f.population);
    figures.push_back(f);
  }
  return figures;
}

// A plot of the drawing as the tables see it: its figures, and whether it is city land and a planned one.
struct KindedPlot {
  PlotFigures figures;
  int city = 0;
  int planned = 0;
};

// Every plot with a class, read once for a whole table, in the drawing's order: the rows then only filter.
std::vector<KindedPlot> GatherPlots() {
  AcArray<AcDbObjectId> all;
  SelectAllPlots(all);
  std::vector<KindedPlot> plots;
  for (AcDbObjectId id : all) {
    KindedPlot plot;
    if (!GetPlotClass(id, plot.figures.classCode)) continue;
    GetPlotAreaAndPopulation(id, plot.figures.area, plot.figures.population);
    // PlotsOfKind compares both flags for equality with 0 or 1, so the two predicates have to
    // return exactly these values.
    plot.city = IsCityPlot(id);
    plot.planned = IsPlannedPlot(id);
    plots.push_back(plot);
  }
  return plots;
}

// The plots of a class and its subclasses of the kind (city or not) that are existing or planned ones, as
// SelectPlotsByClassAndKind finds them.
PlotFiguresList PlotsOfKind(const std::vector<KindedPlot>& plots, const CString& code, int city, int planned) {
  PlotFiguresList figures;
  // Subclasses match too, so a plot counts in two rows when the row list holds both its class and
  // a parent of it.
  for (const KindedPlot& plot : plots)
    if (plot.city == city && plot.planned == planned && PlotClassMatches(plot.figures.classCode, code, 1))
      figures.push_back(plot.figures);
  return figures;
}

// The first list is taken by value and extended, which leaves the caller's lists alone. Duplicates
// are not removed; the callers join lists that differ in a flag, so no plot is in both.
PlotFiguresList Joined(PlotFiguresList a, const PlotFiguresList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

void ComputeAllPlotCollectTable(CStringArray& cells, int& rows) {
  rows = 0;
  cells.RemoveAll();
  CPlotClassDatabase catalogue;
  if (!OpenLandClassCatalogue(catalogue)) return;
  CString water, waterName;
  catalogue.GetWaterClass(kPlotMainTable, water, waterName);
  CStringArray codes, names;
  catalogue.ReadSubCodes(kPlotCityTable, water, codes, names);
  AcArray<AcDbObjectId> redLines;
  SelectAllRedLines(redLines);
  double area = 0.0;
  // A red line whose area cannot be read adds nothing. The sum stays in drawing units and is
  // converted to hectares once, at the end.
  for (AcDbObjectId line : redLines) {
    double one = 0.0;
    if (ArxCurve::Arx_GetCurveArea(line, one)) area += one;
  }
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  AllPlotCollectCells(DrawingAreaToHectares(area, unitFlag), names, cells, rows);
}

void ComputeHabitLandTable(CStringArray& cells, int& rows) {
  // Set before the early returns, so the caller has the fixed row count even when there are no
  // cells.
  rows = kHabitLandRows;
  cells.RemoveAll();
  CPlotClassDatabase catalogue;
  if (!OpenLandClassCatalogue(catalogue)) return;
  CString residential, residentialName;
  if (!catalogue.GetResidentialClass(kPlotMainTable, residential, residentialName)) return;
  AcArray<AcDbObjectId> plots;
  SelectAllPlots(plots);
  std::array<std::vector<CString>, 4> kindCodes;
  // Slot k holds the codes found under name k, so the name list must not outgrow the four slots.
  for (size_t k = 0; k < kHabitKindNames.size(); ++k) {
    CStringArray codes;
    catalogue.ReadCodesByName(kPlotCityTable, kHabitKindNames[k], codes);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i) kindCodes[k].push_back(codes[i]);
  }
  HabitLandCells(residential, FiguresOf(plots), kindCodes, cells);
}

void ComputeCityBuildLandTable(CStringArray& cells, int& rows, int& population) {
  LandClassRows list;
  if (!ReadLandClassRows(kCityBuildBalanceTable, list)) list = BuiltInCityBuildLandRows();
  const std::vector<KindedPlot> plots = GatherPlots();
  std::vector<PlotFiguresList> plotsOfRow;
  // Builds one list per row at the same index as in the row list, which CityBuildLandCells
  // receives beside it. Only city plots count, existing ones first, then planned ones.
  for (const LandClassRow& row : list)
    plotsOfRow.push_back(Joined(PlotsOfKind(plots, row.code, 1, 0), PlotsOfKind(plots, row.code, 1, 1)));
  CityBuildLandCells(list, plotsOfRow, cells, rows, population);
}

void ComputeVillageTownTable(CStringArray& cells, int& rows, int& existingPopulation, int& plannedPopulation) {
  cells.RemoveAll();
  existingPopulation = 0;
  plannedPopulation = 0;
  LandClassRows list;
  if (!ReadLandClassRows(kPlotMainTable, list)) return;
  // Reset only after the catalogue was read, because the caller's value has to survive a failure.
  rows = 0;
  const std::vector<KindedPlot> plots = GatherPlots();
  for (const LandClassRow& row : list) {
    if (!IsVillageTownMainCode(row.code)) continue;
    // City and other plots are taken together here; only the planned flag separates the two lists.
    const PlotFiguresList existing = Joined(PlotsOfKind(plots, row.code, 0, 0), PlotsOfKind(plots, row.code, 1, 0));
    const PlotFiguresList planned = Joined(PlotsOfKind(plots, row.code, 0, 1), PlotsOfKind(plots, row.code, 1, 1));
    CStringArray rowCells;
    int existingPeople = 0, plannedPeople = 0;
    VillageTownRowCells(row, existing, planned, rowCells, existingPeople, plannedPeople);
    cells.Append(rowCells);
    existingPopulation += existingPeople;
    plannedPopulation += plannedPeople;
    ++rows;
  }
}
