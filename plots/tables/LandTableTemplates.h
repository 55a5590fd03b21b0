#pragma once
// The dialog templates of the land tables: a resizable dialog in 宋体 9 with its push buttons and the grid 231.
#include <vector>

#include "ui/dialog_template.h"

struct LandTableButton {
  UINT id;
  const wchar_t* text;
  int x, y, cx, cy;
};
struct LandTablePlace {
  int x, y, cx, cy;
};

// The template: buttons, the grid at `grid`, and the controls of `extra` (statics, edits); `defaultButton` is drawn
// as the default push button (0 for none).
DialogTemplate LandTableTemplate(UINT id, const wchar_t* caption, int cx, int cy, const std::vector<LandTableButton>& buttons,
                                 LandTablePlace grid, UINT defaultButton,
                                 std::vector<ControlTemplate> extra = {});
