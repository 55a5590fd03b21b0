/*
 * Builds a child dialog page in memory from a list of labelled number fields, and tells from the
 * drawing's unit flag whether lengths are in millimetres.
 */
#include "planting/layout_page.h"

#include "common/drawing_scale.h"
#include "ui/dialog_template.h"

void AddLayoutPageTemplate(HINSTANCE module, UINT id, std::initializer_list<LayoutPageField> fields) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = id;
  t.style = WS_CHILD;
  t.cx = 150;
  t.cy = 100;
  int y = 7;
  for (const LayoutPageField& field : fields) {
    t.controls.push_back({0xffff, ControlKind::Static, field.label, kChild, 7, y + 2, 45, 8});
    t.controls.push_back(
        {static_cast<int>(field.id), ControlKind::Edit, L"", kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 55, y,
         80, 13});
    // Each row takes the 13 units of the edit box plus a gap of 5. In a page 100 high the fifth
    // field ends at 92, so a sixth would not fit.
    y += 18;
  }
  korvelAddDialogTemplate(module, std::move(t));
}

bool IsMillimetreDrawing() {
  int scale = 1000, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  return unitFlag != 0;
}
