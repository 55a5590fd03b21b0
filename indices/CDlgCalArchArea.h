#pragma once
// CDlgCalArchArea (dialog 205, "统计建构筑面积---单位(平方米)"): 统计 totals
// the floor area of every building, overall and by class.
#include "indices/CArchTotalsDialog.h"

class CDlgCalArchArea : public CArchTotalsDialog {
 public:
  explicit CDlgCalArchArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
};
