#pragma once
// CDlgEconomyIndex (dialog 200, "规划经济指标表"): the economic indices of a plan: land, floor areas, density, floor-area ratio, green ratio, residents and households.
#include "indices/CIndexTableDialog.h"

class CDlgEconomyIndex : public CIndexTableDialog {
 public:
  enum { IDD = 200 };

  explicit CDlgEconomyIndex(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
};
