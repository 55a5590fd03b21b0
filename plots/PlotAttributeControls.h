#pragma once
// What the creation and query dialogs share: the rows of the plot's attributes (a label and its control for
// each key of the plot record, ids 205 to 221) in their templates, and reading a control's text.
#include <vector>

#include "ui/cstring.h"
#include "ui/dialog_template.h"
#include "ui/wnd.h"

// The ids of the attribute controls, alike in both dialogs.
enum PlotAttributeId {
  kIdNumber = 205,
  kIdArea = 207,  // then 208 to 214 for the numeric keys that follow the area in the record
  kIdRoadOpening = 215,
  kIdClass = 216,
  kIdLandKind = 220,
  kIdLandStatus = 221,
  kIdAreaCheck = 226,
};

// Appends the rows from `top` down, 14 dialog units apart. With `areaCheck` the area's label is the button
// "用地面积(ha)" (226) that checks it, else a static label of that text.
void AddPlotAttributeControls(std::vector<ControlTemplate>& controls, int top, bool areaCheck);

// The text a window shows.
CString PlotWindowText(const CWnd& window);
