#pragma once
// CDlgEditHatch: dialog 232 "填充图案编辑", the four hatch tools; each runs with the dialog hidden, and the
// dialog stays until "关闭".
#include "ui/acui_dialog.h"

class CDlgEditHatch : public CAcUiDialog {
 public:
  explicit CDlgEditHatch(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

 private:
  void RunTool(void (*tool)());
  void OnShift();
  void OnCutOut();
  void OnRestore();
  void OnBound();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
