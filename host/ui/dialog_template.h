#pragma once
// Dialog templates as data: what a dialog resource holds (id, caption, size
// and controls in dialog units). Modules register them under their module
// handle; the dialog runtime builds its controls from them, and a graphical
// front end could draw them.
#include <string>
#include <vector>

#include "win/base_types.h"
#include "ui/window_styles.h"

enum class ControlKind {
  Static,
  Picture,
  Edit,
  PushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  ComboBox,
  ListBox,
  ListView,
  TreeView,
  Progress,
  Tab,
  Spin,
  Grid,
  Custom,
};

struct ControlTemplate {
  ControlTemplate() = default;
  ControlTemplate(int id_, ControlKind kind_, std::wstring caption_, DWORD style_, int x_, int y_, int cx_, int cy_,
                  std::vector<std::wstring> items_ = {}, std::wstring className_ = {})
      : id(id_), kind(kind_), caption(std::move(caption_)), style(style_), x(x_), y(y_), cx(cx_), cy(cy_),
        className(std::move(className_)), items(std::move(items_)) {}

  int id = 0;
  ControlKind kind = ControlKind::Static;
  std::wstring caption;
  DWORD style = WS_CHILD | WS_VISIBLE;
  int x = 0, y = 0, cx = 0, cy = 0;
  // The window class for Custom controls (e.g. an ActiveX or kit control).
  std::wstring className;
  // The initial items of a combo box or list box.
  std::vector<std::wstring> items;
};

struct DialogTemplate {
  UINT id = 0;
  std::wstring caption;
  int x = 0, y = 0, cx = 0, cy = 0;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  std::wstring fontName = L"宋体";
  int fontSize = 9;
  std::vector<ControlTemplate> controls;
  // The menu resource id shown as the dialog's menu bar, 0 for none.
  UINT menuId = 0;
};

// Registers `dialog` under `module` (replacing one with the same id).
void korvelAddDialogTemplate(HINSTANCE module, DialogTemplate dialog);
// The template `id`, searched like strings: the current resource module
// first. Null when none is registered.
const DialogTemplate* korvelFindDialogTemplate(UINT id);
// The template `id` of one module only.
const DialogTemplate* korvelFindDialogTemplateIn(HINSTANCE module, UINT id);
