#pragma once
// The pattern, colour, angle and scale controls the two fill dialogs (FILLPATTERN, FILLDIM) share, set from and
// read into the module's settings.
#include "db/color.h"
#include "ed/acui_color_combo.h"
#include "ui/array.h"
#include "ui/combo_box.h"

struct FillControls {
  CComboBox& pattern;
  CAcUiTrueColorComboBox& colour;
  CComboBox& angle;
  CComboBox& scale;
};

// The pattern list of the install folder (its folder returned), the settings' pattern and colour selected, angle
// "0" and scale "1.0".
void InitFillControls(const FillControls& controls, CString& patternFolder, CStringArray& patternNames);

struct FillChoice {
  CString patternName;
  AcCmColor color;
  double angle = 0;  // radians: the degrees typed plus the X-axis angle of the current named UCS
  double scale = 1;
};
// The choice, the pattern index and colour kept in the settings.
FillChoice ReadFillControls(const FillControls& controls);
