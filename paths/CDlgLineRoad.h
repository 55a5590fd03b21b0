#pragma once
// CDlgLineRoad (dialog 259, "直道绘制"): justification, path width and
// edge-line width of DRAWLINEROAD. Opens with the last values of the
// settings record and stores into it on "绘制".
#include "paths/CDlgJustifiedPath.h"

class CDlgLineRoad : public CDlgJustifiedPath {
 public:
  explicit CDlgLineRoad(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int justification = 1;
  double width = 0.0;
  double edgeWidth = 0.0;
};
