#pragma once
// CDlgTravelPorch (dialog 262, "绘制游廊"): justification, walkway width and
// handrail width of DRAWTRAVELPORCH. Opens with the last values of the
// settings record and stores into it on "绘制".
#include "paths/CDlgJustifiedPath.h"

class CDlgTravelPorch : public CDlgJustifiedPath {
 public:
  explicit CDlgTravelPorch(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;

  int justification = 1;
  double porchWidth = 0.0;
  double handrailWidth = 0.0;
};
