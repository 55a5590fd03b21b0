#pragma once
// CDlgStone (dialog 238, "绘制碎石路"): the style drawing and width of a
// gravel path and its edge lines; "绘线" draws the centre line point by point
// (mode 0), "选线" picks centre lines (mode 1), and "创建样式" makes a new
// style drawing "碎石路%d.dwg" of entities of the drawing.
#include "paths/CTileRowDialog.h"

class CDlgStone : public CTileRowDialog {
 public:
  explicit CDlgStone(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

 protected:
  void Store() override;
};
