#pragma once
// CDlgGatherContour: dialog 279 "采集等高线", a row of five tools (intercept line, one by one, conversion, contour
// labels, Z labels), each run with the dialog hidden, and 关闭.
#include "ui/acui_dialog.h"

class CDlgGatherContour : public CAcUiDialog {
 public:
  explicit CDlgGatherContour(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnInterceptContours() { RunTool(1); }
  void OnEachContour() { RunTool(2); }
  void OnConvertContours() { RunTool(3); }
  void OnLabelContours() { RunTool(4); }
  void OnLabelZ() { RunTool(5); }

 private:
  void RunTool(int type);
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
};
