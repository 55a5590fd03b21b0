/*
 * Builds the in-memory template shared by the land-table dialogs: buttons first, then the grid,
 * then the extra controls, in the order they are added.
 */
#include "plots/tables/LandTableTemplates.h"

#include "plots/tables/CLandTableDialog.h"
#include "ui/window_styles.h"

DialogTemplate LandTableTemplate(UINT id, const wchar_t* caption, int cx, int cy, const std::vector<LandTableButton>& buttons,
                                 LandTablePlace grid, UINT defaultButton, std::vector<ControlTemplate> extra) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.style |= WS_THICKFRAME;
  t.cx = cx;
  t.cy = cy;
  t.fontName = L"宋体";
  t.fontSize = 9;
  // A defaultButton of 0 marks none as long as no button has the id 0.
  for (const LandTableButton& b : buttons)
    t.controls.push_back({static_cast<int>(b.id), ControlKind::PushButton, b.text,
                          b.id == defaultButton ? kButton | BS_DEFPUSHBUTTON : kButton, b.x, b.y, b.cx, b.cy});
  // The grid is created by its window class name, so that class must be registered before the
  // dialog opens.
  t.controls.push_back({CLandTableDialog::IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, grid.x,
                        grid.y, grid.cx, grid.cy, {}, L"MFCGridCtrl"});
  for (ControlTemplate& control : extra) t.controls.push_back(std::move(control));
  return t;
}
