#pragma once
// Plot attribute labels: PLOTATTRDIM writes chosen attributes of picked plots as small tables on the layer
// "地块属性标注", dragged into place, and may knock the plot's fill pattern out behind them.
#include "db/objectid.h"
#include "ui/array.h"

inline constexpr const wchar_t* kPlotLabelLayer = L"地块属性标注";
// The labelable attributes: the first eleven keys of the plot record, 地块编号 to 道路开口方向.
inline constexpr int kPlotLabelItems = 11;

// Body of PLOTATTRDIM.
void PlotAttrDim();
// The captions and values of the checked attributes of the plot, placed as one label.
void CollectPlotLabelTexts(AcDbObjectId plot, const CStringArray& itemNames);
// Edits, draws and places one label.
void PlacePlotLabel(const CStringArray& captions, const CStringArray& values, int layout, int perLine);
// Rebuilds the one pattern hatch (not "SOLID") that crosses the body's box with the body's outline as an
// island; 1 when the hatch was rebuilt.
int KnockOutPatternHatch(AcDbObjectId body);
