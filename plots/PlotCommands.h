#pragma once
// The commands of the group TARVOPOLT: each registered command function prints its prompt, then runs its body.
#include <span>

struct PlotCommand {
  const wchar_t* name;
  const wchar_t* prompt;
  // The work of the command; a row without one is not registered.
  void (*body)();
  // The registered command function: prints the prompt, then runs the body.
  void (*function)();
};

// The 17 commands in the order they are registered.
std::span<const PlotCommand> PlotCommandTable();

// The start guard and the registration of the command table: nothing is registered unless the base library
// "KORVELArxBase.arx" is loaded.
void InitPlotApplication();
// Removes the group TARVOPOLT.
void UnloadPlotApplication();

// The bodies of the commands, each defined with the work it does.
void CreatePlot();              // CREATEPOLT: the plot creation dialog
void FillPlotsOfClass();        // FILLTPLOT
void FillSelectedPlots();       // FILLSPLOT
void ShowPlotPattern();         // SHOWPLOTPATTERN
void QueryPlotAttr();           // QUERYPLOTATTR: the attribute query dialog in the module's dialog frame
void DrawRedLine();             // DRAWREDLINE
void DrawIndexTable();          // DRAWINDEXTABLE: the index table dialog in the module's dialog frame
void DrawVillageLandTable();    // DRAWVILLAGETABLE
void DrawTownLandTable();       // DRAWCITYTABLE
void DrawAllPlotCollectTable(); // DRAWALLCOLLECT
void DrawHabitLandTable();      // DRAWHABITTABLE
void PlotAttrDim();             // PLOTATTRDIM
void DrawCityBuildLandTable();  // DRAWCITYBPOLTTABLE
void RedLineBack();             // REDLINEBACK
void BuildLegalRoleSheet();     // LEGALDRAWROLE
void FillAllPlots();            // FILLPLOT
void FillPlotsInSelection();    // FILLSELALLPLOT
