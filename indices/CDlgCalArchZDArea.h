#pragma once
// CDlgCalArchZDArea (dialog 206, "统计建构筑占地面积---单位(平方米)"): 统计
// totals the footprint of every building, overall and by class.
#include "indices/CArchTotalsDialog.h"

class CDlgCalArchZDArea : public CArchTotalsDialog {
 public:
  explicit CDlgCalArchZDArea(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
};
