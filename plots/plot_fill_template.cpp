/*
 * Builds a dialog template in memory and registers it under the given id. One control list serves
 * both kinds: the kind picks the sizes, the labels and the height of the target row, and one extra
 * control is then inserted for it. Positions derive from `top`, `t.cx` and `t.cy`, so a size
 * change moves the dependent rows and buttons along.
 */
#include "plots/plot_fill_template.h"

#include "plots/CPlotFillDialog.h"
#include "ui/dialog_template.h"

void AddPlotFillTemplate(HINSTANCE module, UINT id, PlotFillTemplateKind kind) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  // Owner-drawn lists leave the painting of their entries to the dialog.
  constexpr DWORD kColourList = kList | CBS_OWNERDRAWFIXED;
  constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  const bool byClass = kind == PlotFillTemplateKind::kClass;
  DialogTemplate t;
  t.id = id;
  t.caption = L"地块填充";
  t.cx = byClass ? 269 : 271;
  t.cy = byClass ? 161 : 145;
  // Bottom of the target row, from which the rows below are measured. With 38 the block row starts
  // at 46 and the pattern group spans 68 to 124, clear of the buttons at 161 - 20 = 141; with 30
  // the group ends at 116 and the buttons sit at 125.
  const int top = byClass ? 38 : 30;
  // Combo box heights of 100 and 120 include the dropped-down list.
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"填充对象", kChild, 6, 4, t.cx - 12, top - 8},
      {0xffff, ControlKind::Static, byClass ? L"地块类别" : L"填充对象", kChild, 14, 16, 40, 10},
      {CPlotFillDialog::IDC_TARGET, ControlKind::PushButton, byClass ? L"R1" : L"选择", kButton, 58, 14, 60, 14},
      {0xffff, ControlKind::GroupBox, L"", kChild, 6, top, t.cx - 12, 26},
      {CPlotFillDialog::IDC_BLOCK, ControlKind::CheckBox, L"色块填充", kCheck, 14, top + 8, 50, 12},
      {0xffff, ControlKind::Static, L"色块颜色", kChild, 80, top + 10, 36, 10},
      {CPlotFillDialog::IDC_BLOCK_COLOUR, ControlKind::ComboBox, L"", kColourList, 120, top + 8, 90, 100},
      {0xffff, ControlKind::GroupBox, L"", kChild, 6, top + 30, t.cx - 12, 56},
      {CPlotFillDialog::IDC_PATTERN, ControlKind::CheckBox, L"图案填充", kCheck, 14, top + 38, 50, 12},
      {0xffff, ControlKind::Static, byClass ? L"填充图案" : L"图案名称", kChild, 80, top + 40, 36, 10},
      {CPlotFillDialog::IDC_PATTERN_NAME, ControlKind::ComboBox, L"", kList, 120, top + 38, 90, 120},
      {0xffff, ControlKind::Static, byClass ? L"填充颜色" : L"图案颜色", kChild, 80, top + 56, 36, 10},
      {CPlotFillDialog::IDC_PATTERN_COLOUR, ControlKind::ComboBox, L"", kColourList, 120, top + 54, 90, 100},
      {0xffff, ControlKind::Static, L"填充比例", kChild, 14, top + 72, 36, 10},
      {CPlotFillDialog::IDC_SCALE, ControlKind::Edit, L"", kEdit, 52, top + 70, 50, 13},
      {0xffff, ControlKind::Static, L"填充角度", kChild, 120, top + 72, 36, 10},
      {CPlotFillDialog::IDC_ANGLE, ControlKind::Edit, L"", kEdit, 160, top + 70, 50, 13},
      {CPlotFillDialog::IDC_PREVIEW, ControlKind::PushButton, L"预览", kButton, t.cx - 180, t.cy - 20, 50, 14},
      {IDOK, ControlKind::PushButton, L"填充", kButton | BS_DEFPUSHBUTTON, t.cx - 120, t.cy - 20, 50, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, t.cx - 60, t.cy - 20, 50, 14},
  };
  // Index 3 lies right behind the target button, which keeps the target row's controls together;
  // adding controls earlier in the list would require another index.
  if (byClass)
    t.controls.insert(t.controls.begin() + 3,
                      {CPlotFillDialog::IDC_SUBCLASSES, ControlKind::CheckBox, L"填充子项", kCheck, 130, 15, 50, 12});
  else
    t.controls.insert(t.controls.begin() + 3, {CPlotFillDialog::IDC_CLOSE_OUTLINES, ControlKind::PushButton,
                                               L"闭合预处理", kButton, 130, 14, 60, 14});
  korvelAddDialogTemplate(module, std::move(t));
}
