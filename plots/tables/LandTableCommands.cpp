// The bodies of the land-table commands: each computes its table, then runs its dialog with the module's resources
// current and AutoCAD's main window as parent.
#include "ed/frame.h"
#include "plots/PlotCommands.h"
#include "plots/PlotResources.h"
#include "plots/tables/CDlgAllPlotCollect.h"
#include "plots/tables/CDlgCityBuildPolt.h"
#include "plots/tables/CDlgHabitPlot.h"
#include "plots/tables/CDlgIndexTable.h"
#include "plots/tables/CDlgVillagePlotTable.h"
#include "plots/tables/LandTableCompute.h"

namespace {

// Runs the dialog after `setUp` handed it its table.
template <typename Dialog, typename SetUp>
void RunLandTableDialog(SetUp&& setUp) {
  // Declared before the dialog so that it is destroyed after it: construction, set-up and the
  // modal loop all run inside the scope.
  PlotResourceScope resources;
  Dialog dialog(acedGetAcadFrame());
  // The members have to be filled before DoModal, which returns only once the dialog is closed.
  setUp(dialog);
  dialog.DoModal();
}

// Both commands share one computation; the flag changes nothing in the figures and is only handed
// on to the dialog.
void DrawVillageOrTownTable(int village) {
  CStringArray cells;
  // The 8 matters when the catalogue cannot be read: ComputeVillageTownTable then returns without
  // touching rows, and the dialog gets 8 rows and no cells.
  int rows = 8, existing = 0, planned = 0;
  ComputeVillageTownTable(cells, rows, existing, planned);
  RunLandTableDialog<CDlgVillagePlotTable>([&](CDlgVillagePlotTable& dialog) {
    dialog.m_nVillage = village;
    dialog.m_nRows = rows;
    dialog.m_nExistingPopulation = existing;
    dialog.m_nPlannedPopulation = planned;
    dialog.m_cells.Append(cells);
  });
}

}  // namespace

void DrawAllPlotCollectTable() {
  CStringArray cells;
  int rows = 0;
  ComputeAllPlotCollectTable(cells, rows);
  // Capturing by reference is enough, because the set-up runs before RunLandTableDialog returns.
  RunLandTableDialog<CDlgAllPlotCollect>([&](CDlgAllPlotCollect& dialog) {
    dialog.m_nRows = rows;
    dialog.m_cells.Append(cells);
  });
}

void DrawHabitLandTable() {
  CStringArray cells;
  int rows = 0;
  ComputeHabitLandTable(cells, rows);
  RunLandTableDialog<CDlgHabitPlot>([&](CDlgHabitPlot& dialog) {
    dialog.m_nRows = rows;
    dialog.m_cells.Append(cells);
  });
}

void DrawCityBuildLandTable() {
  CStringArray cells;
  int rows = 0, population = 0;
  ComputeCityBuildLandTable(cells, rows, population);
  RunLandTableDialog<CDlgCityBuildPolt>([&](CDlgCityBuildPolt& dialog) {
    dialog.m_nRows = rows;
    dialog.m_nPopulation = population;
    dialog.m_cells.Append(cells);
  });
}

void DrawVillageLandTable() { DrawVillageOrTownTable(1); }

void DrawTownLandTable() { DrawVillageOrTownTable(0); }

void DrawIndexTable() {
  // Nothing is computed beforehand here, so the set-up is empty and the dialog starts as its
  // constructor left it.
  RunLandTableDialog<CDlgIndexTable>([](CDlgIndexTable&) {});
}
