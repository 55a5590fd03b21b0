#pragma once
// CDlgTingBu (dialog 235, "绘制汀步"): the stone style, the path width and
// the gap between stones, and edge lines; "绘线" draws the centre line point
// by point (mode 0), "选线" picks centre lines (mode 1), and "创建样式" makes
// a new style drawing "汀步%d.dwg" of entities of the drawing.
#include "paths/CTileRowDialog.h"

class CDlgTingBu : public CTileRowDialog {
 public:
  explicit CDlgTingBu(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  bool Usable() override;
  void Store() override;

 private:
  CNumEdit m_editSpacing;
};
