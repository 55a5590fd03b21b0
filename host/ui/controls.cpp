#include "ui/controls.h"

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/common_controls.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"
#include "ui/list_box.h"
#include "ui/list_ctrl.h"
#include "ui/tree_ctrl.h"

namespace korvel_ui {

std::unique_ptr<CWnd> createControl(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
    case ControlKind::Picture:
      return std::make_unique<CStatic>();
    case ControlKind::Edit:
      return std::make_unique<CEdit>();
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
      return std::make_unique<CButton>();
    case ControlKind::ComboBox:
      return std::make_unique<CComboBox>();
    case ControlKind::ListBox:
      return std::make_unique<CListBox>();
    case ControlKind::ListView:
      return std::make_unique<CListCtrl>();
    case ControlKind::TreeView:
      return std::make_unique<CTreeCtrl>();
    case ControlKind::Progress:
      return std::make_unique<CProgressCtrl>();
    case ControlKind::Tab:
      return std::make_unique<CTabCtrl>();
    case ControlKind::Spin:
      return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Grid:
      return std::make_unique<CGridCtrl>();
    case ControlKind::Custom:
      break;
  }
  return std::make_unique<CWnd>();
}

}  // namespace korvel_ui
