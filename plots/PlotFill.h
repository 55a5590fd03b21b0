#pragma once
// Plot fills: colour blocks (solid hatches in a class colour) and patterns inside plot outlines, islands left
// open, on the fill layers of a class, marked with the fill record and laid under everything else; the
// commands FILLPLOT, FILLSELALLPLOT and SHOWPLOTPATTERN, and the workers of the fill dialogs.
#include "db/color.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

// The fill record: application "地块填充", key "填充", value "tarvoPlot".
inline constexpr const wchar_t* kPlotFillApp = L"地块填充";

// One fill of one outline: a colour block when `colourBlock`, else a pattern hatch of `pattern` at the scale
// and the angle (radians), recoloured to `color`.
struct PlotFillStyle {
  bool colourBlock = false;
  CString pattern;
  double scale = 1.0;
  double angle = 0.0;
  AcCmColor color;
  CString layer;
};

// Fills the outline (its islands left open), moves the hatch onto the style's layer and marks it; the new
// hatch, or null when none could be made.
AcDbObjectId FillPlotOutline(AcDbObjectId outline, const PlotFillStyle& style);

// 1 when the fill record was written on the entity.
int SetPlotFillXdata(AcDbObjectId hatch);

// Every plot of the settings' current class (with its subclasses when the settings say so): colour blocks for
// the pattern name "SOLID" (any case), else pattern hatches, on the current class's fill layers. The list is
// emptied first and receives the hatches in plot order; they go to the bottom of the draw order.
void HatchPlotsOfClass(CString pattern, AcArray<AcDbObjectId>& hatches);
// The same for the given outlines; an empty list leaves `hatches` untouched.
void HatchPlotList(CString pattern, AcArray<AcDbObjectId> outlines, AcArray<AcDbObjectId>& hatches);

// Body of FILLPLOT.
void FillAllPlots();
// Body of FILLSELALLPLOT.
void FillPlotsInSelection();
// Body of SHOWPLOTPATTERN.
void ShowPlotPattern();
